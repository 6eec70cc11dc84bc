#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WheelPageFixture.h"
#include "player/ActionParam.h"
#include "player/LogoCompany.h"

namespace wheeltest {
namespace {

using Phase = tolvex::TradeWheelPage::Phase;

constexpr const char* PanelRoot = "Canvas/tradewheelpage/Panel_ClientInvestment";

// From Invest until the wheel rests on its settled slot, no stake changes: not by a tile, not by Buy on a panel left
// open when the wheel started, not through the wheel service. Every phase of the spin is tried, the stopping ones
// with the winning slot already fixed.
TEST_F(WheelPageTest, NoStakeChangesFromTheSpinToTheRest) {
  for (const Phase phase : {Phase::Fast, Phase::Braking, Phase::VibrateForward, Phase::VibrateBack, Phase::Settling}) {
    SCOPED_TRACE(static_cast<int>(phase));
    TearDown();
    SetUp();
    enter(true);
    tolvex::Client& copy = *wheel().Client();
    copy.clientCash = 10000;
    stake(0, 2000.0f);
    const int64_t staked = wheel().LogoCompany()[0].invest;
    ASSERT_GT(staked, 0);
    // The panel stands open on another tile when Invest is tapped.
    tap("Panel_Logo1/Panel_Logo");
    frame();
    ASSERT_TRUE(shown(PanelRoot));
    tap("InvestButtonParent/Button_Invest");
    ASSERT_EQ(page->SpinPhase(), Phase::WindUp);
    EXPECT_FALSE(shown(PanelRoot)) << "the panel closes with the spin";

    double t = 0;
    while (page->SpinPhase() != phase && t < 10) {
      frame();
      t += 1.0 / 60.0;
    }
    ASSERT_EQ(page->SpinPhase(), phase);
    if (phase == Phase::Settling) {
      EXPECT_EQ(wheel().LogoCompany()[0].invest, 0) << "settled";
    } else {
      EXPECT_EQ(wheel().LogoCompany()[0].invest, staked);
    }
    const int64_t before = wheel().LogoCompany()[1].invest;

    EXPECT_NE(engine::UIInput::Tap(std::string(PanelRoot) + "/Panel_Buy/Button_Buy"),
              engine::UIInputResult::Delivered);
    tap("Panel_Logo1/Panel_Logo");
    frame();
    EXPECT_FALSE(shown(PanelRoot)) << "a tile opens nothing while the wheel turns";
    wheel().NumInvestment(1);
    wheel().RemoveClientMoney(4000);
    EXPECT_EQ(wheel().LogoCompany()[1].invest, before);
    EXPECT_EQ(copy.clientCash, wheel().Client()->clientCash);

    runSpin();
    ASSERT_EQ(page->SpinPhase(), Phase::Idle);
    EXPECT_FALSE(wheel().IsSpin());
    for (const tolvex::LogoCompany& company : wheel().LogoCompany()) EXPECT_EQ(company.invest, 0);
    frames(2.5);
    tap("Panel_Logo1/Panel_Logo");
    frame();
    EXPECT_TRUE(shown(PanelRoot)) << "at rest the tiles stake again";
  }
}

// Invest while the wheel stops does nothing but what the spin allows: no refill popup, no second spin.
TEST_F(WheelPageTest, InvestWhileTheWheelStopsOpensNothing) {
  enter(true);
  stake(0, 100.0f);
  tap("InvestButtonParent/Button_Invest");
  while (page->SpinPhase() != Phase::VibrateForward) frame();
  const uint32_t vials = player().vials;
  tolvex::MM::PlayerManager().ChangePlayerData("ChangeVials", {static_cast<int>(vials), false});
  tap("InvestButtonParent/Button_Invest");
  EXPECT_FALSE(root("vialrefillpopup")->ActiveSelf());
  EXPECT_NE(page->SpinPhase(), Phase::WindUp);
}

}  // namespace
}  // namespace wheeltest
