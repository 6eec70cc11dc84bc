/*
 * Works out what a stopped spin pays, how a changed stake moves money to or from its source, and
 * which sound or voice line set fits a result. Money is summed in a signed 128-bit type and
 * narrowed at the end by toLong and toULong, which saturate instead of wrapping. NetChange turns
 * two balances into a percentage, and its empty optional passes through ChartSound,
 * InvestmentSound and DialogueBand as no reaction.
 */
#include "wheel/WheelSettlement.h"

#include <cmath>
#include <limits>

#include "player/ClampedCast.h"
#include "player/LogoCompany.h"

namespace tolvex::WheelSettlement {

namespace {

// The largest factor used on a 63-bit stake is 50, so products and sums stay far inside 128 bits.
// The __extension__ keyword keeps pedantic builds from warning about the non-standard type.
__extension__ typedef __int128 Wide;
using Enumerators::SFXCode;

constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();
constexpr uint64_t kULongMax = std::numeric_limits<uint64_t>::max();

int64_t toLong(Wide value) {
  if (value > static_cast<Wide>(kLongMax)) return kLongMax;
  if (value < static_cast<Wide>(kLongMin)) return kLongMin;
  return static_cast<int64_t>(value);
}

uint64_t toULong(Wide value) {
  if (value < 0) return 0;
  if (value > static_cast<Wide>(kULongMax)) return kULongMax;
  return static_cast<uint64_t>(value);
}

}  // namespace

int64_t Payout(int64_t invest, float winChance) {
  if (invest <= 0) return 0;
  const Wide stake = invest;
  // The chances are compared exactly with float literals. A value that is merely close to one of
  // them falls through to the division below.
  if (winChance == 0.5f) return toLong(stake * 2);
  if (winChance == 0.25f) return toLong(stake * 4);
  if (winChance == 0.125f) return toLong(stake * 8);
  // 50 / 3 equals 1 / 0.06. Multiplying first means only the last step cuts: a stake of 100 pays
  // 5000 / 3 = 1666.
  if (winChance == 0.06f) return toLong(stake * 50 / 3);
  // The negated comparison also catches NaN, which would pass a plain test for zero or less.
  if (!(winChance > 0.0f)) return 0;
  return ClampedCast::TowardZero<int64_t>(static_cast<double>(invest) / static_cast<double>(winChance));
}

namespace {

// A winning stake's payout in thirds of a unit, exact for the four chances of the draw, so that a contest result
// is cut only once, at its end. Any other chance pays its cut payout.
Wide PayoutThirds(int64_t invest, float winChance) {
  if (invest <= 0) return 0;
  const Wide stake = invest;
  if (winChance == 0.5f) return stake * 6;
  if (winChance == 0.25f) return stake * 12;
  if (winChance == 0.125f) return stake * 24;
  if (winChance == 0.06f) return stake * 50;
  return static_cast<Wide>(Payout(invest, winChance)) * 3;
}

}  // namespace

Result Settle(const std::array<LogoCompany, 3>& companies, int32_t stopped) {
  Result result;
  // Client mode pays whole payouts; contest mode sums exactly and cuts the net result toward zero.
  Wide total = 0;
  Wide thirds = 0;
  for (int32_t k = 0; k < 3; ++k) {
    const LogoCompany& company = companies[static_cast<std::size_t>(k)];
    // An unstaked company is skipped even when the wheel stopped on it, so winner then stays -1.
    if (company.invest <= 0) continue;
    // The winner's own stake is charged too, as the payout includes it: 100 at 0.5 pays 200 and
    // nets 100.
    total -= company.invest;
    thirds -= static_cast<Wide>(company.invest) * 3;
    if (static_cast<int32_t>(company.companyName) == stopped) {
      total += Payout(company.invest, company.winChance);
      thirds += PayoutThirds(company.invest, company.winChance);
      result.winner = k;
    }
  }
  result.delta = toLong(total);
  result.isAdd = thirds >= 0;
  // With a winning 1 at 0.06 and a losing 100, thirds is 50 - 303 = -253, so amount is 84 and
  // isAdd is false. The whole-unit delta for the same spin is 16 - 101 = -85.
  result.amount = toULong((thirds >= 0 ? thirds : -thirds) / 3);
  return result;
}

StakeMove MoveStake(int64_t old, int64_t money, uint64_t source, uint64_t sourceMax) {
  const Wide oldStake = old > 0 ? old : 0;
  const Wide wanted = money > 0 ? money : 0;
  // Held wide so that a returned stake added to a nearly full source cannot wrap before the cap
  // below.
  Wide left = source;
  Wide stake = wanted;
  if (wanted < oldStake) {
    left += oldStake - wanted;
  } else if (wanted - oldStake <= left) {
    left -= wanted - oldStake;
  } else {
    // The source runs dry here: raising 100 to 500 with 50 in the source gives a stake of 150 and
    // leaves 0.
    stake = oldStake + left;
    left = 0;
  }
  if (left > static_cast<Wide>(sourceMax)) left = sourceMax;
  return StakeMove{toLong(stake), toULong(left)};
}

std::optional<float> NetChange(uint64_t after, uint64_t before) {
  if (before == 0) {
    if (after == 0) return std::nullopt;
    return std::numeric_limits<float>::max();
  }
  const auto base = static_cast<float>(before);
  return (static_cast<float>(after) - base) / base * 100.0f;
}

SFXCode ChartSound(std::optional<float> netChange) {
  // NaN fails each comparison below and would end up as the large fall, so it is sorted out first.
  if (!netChange || std::isnan(*netChange)) return SFXCode::None;
  const float v = *netChange;
  if (v >= 50.0f) return SFXCode::Client_Chart_Rising_Large;
  if (v >= 10.0f) return SFXCode::Client_Chart_Rising_Med;
  if (v > 0.0f) return SFXCode::Client_Chart_Rising_Short;
  if (v > -10.0f) return SFXCode::Client_Chart_Fall_Short;
  if (v > -50.0f) return SFXCode::Client_Chart_Fall_Med;
  return SFXCode::Client_Chart_Fall_Large;
}

SFXCode InvestmentSound(std::optional<float> netChange) {
  if (!netChange || std::isnan(*netChange)) return SFXCode::None;
  const float v = *netChange;
  if (v >= 75.0f) return SFXCode::HUGE_Investment;
  if (v >= 50.0f) return SFXCode::Large_Investment;
  if (v >= 10.0f) return SFXCode::Med_Investment;
  if (v > 0.0f) return SFXCode::Small_Investment;
  // Here -10 itself still counts as small, while ChartSound puts it in the medium fall. In both,
  // -50 belongs to the large band.
  if (v >= -10.0f) return SFXCode::Small_Investment_Loss;
  if (v > -50.0f) return SFXCode::Med_Investment_Loss;
  if (v > -75.0f) return SFXCode::Large_Investment_Loss;
  return SFXCode::HUGE_Investment_Loss;
}

Dialogue DialogueBand(std::optional<float> netChange) {
  if (!netChange || std::isnan(*netChange) || *netChange == 0.0f) return Dialogue::None;
  const float v = *netChange;
  if (v >= 50.0f) return Dialogue::LargeGain;
  if (v > 0.0f) return Dialogue::MedGain;
  if (v > -50.0f) return Dialogue::MedLoss;
  return Dialogue::LargeLoss;
}

bool AtOrBelowShare(int64_t cash, int64_t defaultCash, float share) {
  // Tested first to keep zero out of the division. Cash of 150 against a default of 200 is 0.75,
  // which is at or below a share of 0.75 and not above it.
  if (defaultCash == 0) return false;
  return static_cast<float>(cash) / static_cast<float>(defaultCash) <= share;
}

bool AboveShare(int64_t cash, int64_t defaultCash, float share) {
  if (defaultCash == 0) return cash > 0;
  return static_cast<float>(cash) / static_cast<float>(defaultCash) > share;
}

}  // namespace tolvex::WheelSettlement
