#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Enumerators.h"

namespace tolvex {

// The numbers of the trade wheel page and its panels that are worth getting exactly right on their own: where the
// slots stand, which slot a stopped wheel shows, the assistant's mood face, the per-hour meter and clock, and the
// client card's reaction. Every amount is held to its range and no result is NaN.
namespace WheelPageRules {

inline constexpr std::size_t SlotCount = 16;

// The wheel's angle, in degrees, at which slot k sits under the marker.
constexpr float SlotAngle(std::size_t k) { return 11.5f + 22.5f * static_cast<float>(k); }
std::array<float, SlotCount> SlotAngles();

// The slot whose angle is nearest to `angle` on the plain 0-360 value (not around the circle); the first of two
// equally near ones.
int32_t SlotAt(float angle);

// Nearest whole number, halves to the even neighbour, held to the signed 64-bit range; NaN gives 0.
int64_t RoundHalfEven(double value);
// The same held to the unsigned 64-bit range (negative values give 0).
uint64_t RoundHalfEvenUnsigned(double value);
// The whole part, held to the unsigned 64-bit range.
uint64_t WholeUnsigned(double value);
// a + b, held to the signed 64-bit range.
int64_t SaturatingAdd(int64_t a, int64_t b);

// The whole percentage change from `before` to `money`, in single precision; from nothing it is the largest int when
// something came of it and 0 when nothing did.
int32_t PercentChange(uint64_t money, uint64_t before);
// The assistant's face for a whole percentage change: 2 from +76 %, 1 from 0 to +75 %, 0 below 0 unless the change
// comes from a result, 3 from -1 to -75 %, 4 at -76 % and below.
int32_t GoldieFace(int32_t percent, bool isCheckWin);

// The per-hour meter's mark: 6 x present rate / table rate, halves to even; 0 without a table rate.
int32_t MeterMark(int32_t cashPerHourToCollect, int32_t perHourRate);
// The pointer's height for a mark: -70 + 31.5 x m up to mark 5, 112.5 from mark 6.
float MeterHeight(int32_t mark);
// The per-hour clock for the whole seconds left of the commission period: "" when none are left or nothing accrues,
// "mm:ss" above 60 s (minutes within the hour), else the seconds with two digits.
std::string PerHourClock(int64_t secondsLeft, int32_t cashPerHourToCollect);

// The client card's trigger after a result, from the client's mood before it to the mood now: "Loss" on falling
// into SAD, "Win" on leaving SAD or on becoming HAPPY, none otherwise.
const char* CardTrigger(Enumerators::ClientMod before, Enumerators::ClientMod now);

}  // namespace WheelPageRules

}  // namespace tolvex
