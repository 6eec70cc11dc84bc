#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "player/LogoCompany.h"
#include "wheel/WheelSettlement.h"

namespace {

using namespace tolvex;
using Enumerators::CompanyName;
using Enumerators::SFXCode;
namespace WS = WheelSettlement;

constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
constexpr uint64_t kULongMax = std::numeric_limits<uint64_t>::max();

std::array<LogoCompany, 3> draw(int64_t a, int64_t b, int64_t c, float third = 0.125f) {
  std::array<LogoCompany, 3> companies{LogoCompany(static_cast<int32_t>(CompanyName::BANK), 0.5f),
                                       LogoCompany(static_cast<int32_t>(CompanyName::OIL), 0.25f),
                                       LogoCompany(static_cast<int32_t>(CompanyName::TV), third)};
  companies[0].invest = a;
  companies[1].invest = b;
  companies[2].invest = c;
  return companies;
}

TEST(WheelSettlementTest, PayoutIsTheStakeOverItsChance) {
  struct Case {
    int64_t invest;
    float chance;
    int64_t payout;
  };
  const Case cases[] = {
      {100, 0.5f, 200},  {100, 0.25f, 400},        {100, 0.125f, 800},
      {100, 0.06f, 1666}, {3, 0.06f, 50},           {0, 0.5f, 0},
      {-5, 0.5f, 0},      {100, 0.0f, 0},           {100, std::nanf(""), 0},
      // Stakes past single precision pay exactly; payouts past the signed range stop at its end.
      {(int64_t{1} << 40) + 1, 0.125f, ((int64_t{1} << 40) + 1) * 8},
      {kLongMax / 2, 0.06f, kLongMax}, {kLongMax, 0.5f, kLongMax},
  };
  for (const Case& c : cases) EXPECT_EQ(WS::Payout(c.invest, c.chance), c.payout) << c.invest << " at " << c.chance;
}

TEST(WheelSettlementTest, ExactPayoutMatchesSinglePrecisionWhereThatIsExact) {
  // Up to here the single-precision quotient of the smallest chance still holds every integer.
  for (int64_t invest = 1; invest < 250'000; ++invest) {
    const auto single = static_cast<int64_t>(static_cast<float>(invest) / 0.06f);
    ASSERT_EQ(WS::Payout(invest, 0.06f), single) << invest;
  }
}

TEST(WheelSettlementTest, SettlementOfTheWorkedCases) {
  const auto bank = static_cast<int32_t>(CompanyName::BANK);
  const auto tv = static_cast<int32_t>(CompanyName::TV);
  const auto outside = static_cast<int32_t>(CompanyName::COLA);

  WS::Result won = WS::Settle(draw(0, 0, 100, 0.06f), tv);
  EXPECT_EQ(won.winner, 2);
  EXPECT_EQ(won.delta, 1566);
  EXPECT_TRUE(won.isAdd);
  EXPECT_EQ(won.amount, 1566u);

  WS::Result lost = WS::Settle(draw(100, 50, 0), outside);
  EXPECT_EQ(lost.winner, -1);
  EXPECT_EQ(lost.delta, -150);
  EXPECT_FALSE(lost.isAdd);
  EXPECT_EQ(lost.amount, 150u);

  // A slot whose company has no stake loses every stake.
  EXPECT_EQ(WS::Settle(draw(0, 70, 0), bank).winner, -1);
  EXPECT_EQ(WS::Settle(draw(0, 70, 0), bank).delta, -70);
  // Nothing staked changes nothing.
  EXPECT_EQ(WS::Settle(draw(0, 0, 0), bank).delta, 0);
  EXPECT_TRUE(WS::Settle(draw(0, 0, 0), bank).isAdd);
  // Contest stakes beyond the signed range never wrap: the change saturates in client mode and keeps its full
  // size in contest mode.
  WS::Result huge = WS::Settle(draw(kLongMax, kLongMax, kLongMax), outside);
  EXPECT_EQ(huge.delta, std::numeric_limits<int64_t>::min());
  EXPECT_EQ(huge.amount, kULongMax);
  EXPECT_FALSE(huge.isAdd);
}

TEST(WheelSettlementTest, AContestResultKeepsThePayoutsFractionAndIsCutOnce) {
  const auto tv = static_cast<int32_t>(CompanyName::TV);
  const auto bank = static_cast<int32_t>(CompanyName::BANK);
  struct Case {
    int64_t a, b, c;
    float third;
    int32_t stopped;
    uint64_t amount;
    bool isAdd;
    int64_t clientDelta;
  };
  const Case cases[] = {
      // A loss where the smallest chance wins costs the stakes less its whole payout and a third of a unit.
      {1000, 0, 1, 0.06f, tv, 984, false, -985},
      {20, 0, 1, 0.06f, tv, 4, false, -5},
      {0, 30, 1, 0.06f, tv, 14, false, -15},
      {500, 500, 7, 0.06f, tv, 890, false, -891},
      // Less than a unit lost is nothing taken, still a loss.
      {0, 16, 1, 0.06f, tv, 0, false, -1},
      {0, 0, 100, 0.06f, tv, 1566, true, 1566},
      {100, 50, 25, 0.125f, bank, 25, true, 25},
      // Past single precision the result stays exact.
      {int64_t{1} << 40, 0, 1, 0.06f, tv, 1'099'511'627'760, false, -1'099'511'627'761},
      {0, 0, 3'000'000'000'001, 0.06f, tv, 47'000'000'000'015, true, 47'000'000'000'015},
  };
  for (const Case& c : cases) {
    const WS::Result result = WS::Settle(draw(c.a, c.b, c.c, c.third), c.stopped);
    EXPECT_EQ(result.amount, c.amount) << c.a << "/" << c.b << "/" << c.c;
    EXPECT_EQ(result.isAdd, c.isAdd) << c.a << "/" << c.b << "/" << c.c;
    EXPECT_EQ(result.delta, c.clientDelta) << c.a << "/" << c.b << "/" << c.c;
  }
}

TEST(WheelSettlementTest, SmallContestResultsEqualTheSinglePrecisionSum) {
  const int32_t stops[] = {static_cast<int32_t>(CompanyName::BANK), static_cast<int32_t>(CompanyName::OIL),
                           static_cast<int32_t>(CompanyName::TV), static_cast<int32_t>(CompanyName::COLA)};
  for (const float third : {0.125f, 0.06f}) {
    for (int64_t a = 0; a <= 40; ++a) {
      for (int64_t b = 0; b <= 40; ++b) {
        for (int64_t c = 0; c <= 40; ++c) {
          const std::array<LogoCompany, 3> companies = draw(a, b, c, third);
          for (const int32_t stopped : stops) {
            float sum = 0.0f;
            for (const LogoCompany& company : companies) {
              if (company.invest <= 0) continue;
              sum -= static_cast<float>(company.invest);
              if (static_cast<int32_t>(company.companyName) == stopped)
                sum += static_cast<float>(company.invest) / company.winChance;
            }
            const WS::Result result = WS::Settle(companies, stopped);
            ASSERT_EQ(result.amount, static_cast<uint64_t>(std::fabs(sum))) << a << "/" << b << "/" << c;
            ASSERT_EQ(result.isAdd, sum >= 0.0f) << a << "/" << b << "/" << c;
          }
        }
      }
    }
  }
}

TEST(WheelSettlementTest, StakesMoveBetweenTheSourceAndTheStakeWithoutMakingMoney) {
  struct Case {
    int64_t old, money;
    uint64_t source, max;
    int64_t stake;
    uint64_t left;
  };
  const Case cases[] = {
      {500, 200, 1000, kULongMax, 200, 1300},  // lowering gives the difference back
      {0, 300, 1000, kULongMax, 300, 700},     // raising takes it from the source
      {100, 5000, 1000, kULongMax, 1100, 0},   // more than the source holds: the stake grows by the source only
      {0, 0, 0, kULongMax, 0, 0},
      {0, -5, 10, kULongMax, 0, 10},
      // A contest source past the signed range stakes at most the largest signed stake.
      {0, kLongMax, kULongMax, kULongMax, kLongMax, kULongMax - static_cast<uint64_t>(kLongMax)},
      // Giving back never passes the source's own largest value.
      {kLongMax, 0, static_cast<uint64_t>(kLongMax), static_cast<uint64_t>(kLongMax), 0,
       static_cast<uint64_t>(kLongMax)},
  };
  for (const Case& c : cases) {
    const WS::StakeMove moved = WS::MoveStake(c.old, c.money, c.source, c.max);
    EXPECT_EQ(moved.stake, c.stake) << c.old << " -> " << c.money;
    EXPECT_EQ(moved.source, c.left) << c.old << " -> " << c.money;
  }
}

TEST(WheelSettlementTest, ResultBandsPickTheirSounds) {
  using D = WS::Dialogue;
  struct Case {
    std::optional<float> change;
    SFXCode chart, investment;
    D dialogue;
  };
  const Case cases[] = {
      {100.0f, SFXCode::Client_Chart_Rising_Large, SFXCode::HUGE_Investment, D::LargeGain},
      {75.0f, SFXCode::Client_Chart_Rising_Large, SFXCode::HUGE_Investment, D::LargeGain},
      {50.0f, SFXCode::Client_Chart_Rising_Large, SFXCode::Large_Investment, D::LargeGain},
      {49.9f, SFXCode::Client_Chart_Rising_Med, SFXCode::Med_Investment, D::MedGain},
      {10.0f, SFXCode::Client_Chart_Rising_Med, SFXCode::Med_Investment, D::MedGain},
      {0.5f, SFXCode::Client_Chart_Rising_Short, SFXCode::Small_Investment, D::MedGain},
      {0.0f, SFXCode::Client_Chart_Fall_Short, SFXCode::Small_Investment_Loss, D::None},
      {-5.0f, SFXCode::Client_Chart_Fall_Short, SFXCode::Small_Investment_Loss, D::MedLoss},
      {-10.0f, SFXCode::Client_Chart_Fall_Med, SFXCode::Small_Investment_Loss, D::MedLoss},
      {-30.0f, SFXCode::Client_Chart_Fall_Med, SFXCode::Med_Investment_Loss, D::MedLoss},
      {-50.0f, SFXCode::Client_Chart_Fall_Large, SFXCode::Large_Investment_Loss, D::LargeLoss},
      {-75.0f, SFXCode::Client_Chart_Fall_Large, SFXCode::HUGE_Investment_Loss, D::LargeLoss},
      {-100.0f, SFXCode::Client_Chart_Fall_Large, SFXCode::HUGE_Investment_Loss, D::LargeLoss},
      {std::nullopt, SFXCode::None, SFXCode::None, D::None},
      {std::nanf(""), SFXCode::None, SFXCode::None, D::None},
  };
  for (const Case& c : cases) {
    const float shown = c.change.value_or(-999.0f);
    EXPECT_EQ(WS::ChartSound(c.change), c.chart) << shown;
    EXPECT_EQ(WS::InvestmentSound(c.change), c.investment) << shown;
    EXPECT_EQ(WS::DialogueBand(c.change), c.dialogue) << shown;
  }
}

TEST(WheelSettlementTest, ResultAndShareAreDefinedForAZeroBase) {
  EXPECT_FLOAT_EQ(*WS::NetChange(900, 1000), -10.0f);
  EXPECT_FLOAT_EQ(*WS::NetChange(3000, 1000), 200.0f);
  // From nothing to something is the largest gain, a finite one; from nothing to nothing is no result.
  const std::optional<float> fromNothing = WS::NetChange(50, 0);
  ASSERT_TRUE(fromNothing.has_value());
  EXPECT_TRUE(std::isfinite(*fromNothing));
  EXPECT_EQ(WS::InvestmentSound(fromNothing), SFXCode::HUGE_Investment);
  EXPECT_FALSE(WS::NetChange(0, 0).has_value());

  EXPECT_TRUE(WS::AtOrBelowShare(500, 5000, 0.1f));
  EXPECT_FALSE(WS::AtOrBelowShare(501, 5000, 0.1f));
  EXPECT_TRUE(WS::AboveShare(501, 5000, 0.1f));
  // A client without a default cash is never fired, and counts as above once it holds anything.
  EXPECT_FALSE(WS::AtOrBelowShare(0, 0, 0.1f));
  EXPECT_FALSE(WS::AboveShare(0, 0, 0.1f));
  EXPECT_TRUE(WS::AboveShare(10, 0, 0.1f));
}

}  // namespace
