/*
 * Holds the number rules behind the trade wheel page: wheel angles to slots, money to percentages
 * and faces, and commission rates to meter heights and clock text. The functions keep no state, so
 * they can be called in any order. The rounding helpers test for NaN and the range ends before
 * they cast, because converting a double that does not fit the integer type is undefined
 * behaviour.
 */
#include "wheel/WheelPageRules.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace tolvex::WheelPageRules {

std::array<float, SlotCount> SlotAngles() {
  std::array<float, SlotCount> angles{};
  for (std::size_t k = 0; k < SlotCount; ++k) angles[k] = SlotAngle(k);
  return angles;
}

int32_t SlotAt(float angle) {
  int32_t slot = 0;
  // Between 0 and 360 the nearest slot is at most 11.5 degrees away, so this start value is beaten
  // there. A NaN angle, or one 100 degrees or more from each slot, gives slot 0.
  float best = 100.0f;
  for (std::size_t k = 0; k < SlotCount; ++k) {
    const float distance = std::fabs(SlotAngle(k) - angle);
    if (distance < best) {
      slot = static_cast<int32_t>(k);
      best = distance;
    }
  }
  return slot;
}

int64_t RoundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is the first double past the range.
  if (value >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  // nearbyint follows the current rounding mode, which by default takes halves to even: 2.5 gives
  // 2 and 3.5 gives 4.
  return static_cast<int64_t>(std::nearbyint(value));
}

uint64_t RoundHalfEvenUnsigned(double value) {
  if (std::isnan(value) || value <= 0.0) return 0;
  // This is 2^64. The largest uint64_t has no exact double, so the test is made against the power
  // above it.
  if (value >= 18446744073709551616.0) return std::numeric_limits<uint64_t>::max();
  return static_cast<uint64_t>(std::nearbyint(value));
}

uint64_t WholeUnsigned(double value) {
  if (std::isnan(value) || value <= 0.0) return 0;
  if (value >= 18446744073709551616.0) return std::numeric_limits<uint64_t>::max();
  return static_cast<uint64_t>(value);
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  // A sum overflows only when both operands share a sign, so the sign of b alone tells which end
  // was passed.
  if (__builtin_add_overflow(a, b, &sum))
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return sum;
}

int32_t PercentChange(uint64_t money, uint64_t before) {
  if (before == 0) return money > 0 ? std::numeric_limits<int32_t>::max() : 0;
  // Going from 200 to 150 gives -50 / 200 * 100 = -25. Both amounts become floats before the
  // subtraction, since the unsigned difference would wrap on a loss.
  const float change = (static_cast<float>(money) - static_cast<float>(before)) / static_cast<float>(before) * 100.0f;
  if (change >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (change <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(change);
}

int32_t GoldieFace(int32_t percent, bool isCheckWin) {
  if (percent >= 76) return 2;
  if (percent >= 0) return 1;
  if (!isCheckWin) return 0;
  return percent >= -75 ? 3 : 4;
}

int32_t MeterMark(int32_t cashPerHourToCollect, int32_t perHourRate) {
  if (perHourRate <= 0) return 0;
  // At a table rate of 1000, a present rate of 250 gives 1.5 and mark 2, while 750 gives 4.5 and
  // mark 4.
  const float mark = 6.0f * static_cast<float>(cashPerHourToCollect) / static_cast<float>(perHourRate);
  const int64_t rounded = RoundHalfEven(mark);
  if (rounded > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (rounded < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(rounded);
}

// The formula would reach 119 at mark 6, so the top is pinned at 112.5.
float MeterHeight(int32_t mark) { return mark >= 6 ? 112.5f : -70.0f + 31.5f * static_cast<float>(mark); }

std::string PerHourClock(int64_t secondsLeft, int32_t cashPerHourToCollect) {
  if (secondsLeft < 0 || cashPerHourToCollect <= 0) return "";
  char text[16];
  // Whole hours are dropped: 3700 seconds read 01:40. Exactly 60 seconds takes the other branch
  // and reads 60.
  if (secondsLeft > 60) {
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>((secondsLeft / 60) % 60),
                  static_cast<int>(secondsLeft % 60));
  } else {
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(secondsLeft));
  }
  return text;
}

const char* CardTrigger(Enumerators::ClientMod before, Enumerators::ClientMod now) {
  using Enumerators::ClientMod;
  if (now == ClientMod::SAD) return before != ClientMod::SAD ? "Loss" : nullptr;
  // SAD as the present mood is already handled, so a former SAD means the mood has lifted, whether
  // or not it reached HAPPY.
  if (before == ClientMod::SAD || (now == ClientMod::HAPPY && before != ClientMod::HAPPY)) return "Win";
  return nullptr;
}

}  // namespace tolvex::WheelPageRules
