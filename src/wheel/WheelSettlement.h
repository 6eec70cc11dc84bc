#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/EnumeratorsSound.h"

namespace tolvex {

class LogoCompany;

// The arithmetic of the trade wheel, in exact integers: stakes, payouts, settlements and the result bands.
namespace WheelSettlement {

// What a winning stake pays: the stake divided by its chance, cut toward zero, held to the largest signed 64-bit
// value. The four chances of the draw are exact multiples (2, 4, 8 and 50/3); any other chance above 0 divides in
// double precision; a chance that is not above 0 pays nothing.
int64_t Payout(int64_t invest, float winChance);

// One stopped spin: the winning staked company (or -1) and the change of the stake source, which is the payout
// minus every stake above 0. Client mode adds the payout cut to a whole number; contest mode keeps the payout's
// fraction and cuts the net change toward zero once.
struct Result {
  int32_t winner = -1;
  // The change, held to the signed 64-bit range (client mode).
  int64_t delta = 0;
  // The exact change's size cut toward zero, held to the unsigned 64-bit range, and whether the exact change is
  // at or above zero (contest mode).
  uint64_t amount = 0;
  bool isAdd = true;
};
// `stopped` is the company of the slot under the marker.
Result Settle(const std::array<LogoCompany, 3>& companies, int32_t stopped);

// A stake changed from `old` to `money`: the new stake and the new source. Lowering returns the difference;
// raising takes it from the source, and when the source holds less, the stake grows by the whole source only, so
// no money is ever made. The source saturates at `sourceMax`.
struct StakeMove {
  int64_t stake = 0;
  uint64_t source = 0;
};
StakeMove MoveStake(int64_t old, int64_t money, uint64_t source, uint64_t sourceMax);

// The result in percent of the amount before: (after - before) / before * 100 in single precision. A start from
// nothing is the largest gain when something came of it and no result at all when nothing did.
std::optional<float> NetChange(uint64_t after, uint64_t before);

// The chart and the investment effect of a result; None for no result.
Enumerators::SFXCode ChartSound(std::optional<float> netChange);
Enumerators::SFXCode InvestmentSound(std::optional<float> netChange);
// The voice line set of a result: none for no result or no change, the medium set below 50 % gain or above 50 %
// loss, else the large set.
enum class Dialogue { None, MedGain, LargeGain, MedLoss, LargeLoss };
Dialogue DialogueBand(std::optional<float> netChange);

// Whether a client's cash, divided by its default cash in single precision, is at or below / above the share.
// A client without a default cash counts as above once it has any cash, and as neither when it has none.
bool AtOrBelowShare(int64_t cash, int64_t defaultCash, float share);
bool AboveShare(int64_t cash, int64_t defaultCash, float share);

}  // namespace WheelSettlement

}  // namespace tolvex
