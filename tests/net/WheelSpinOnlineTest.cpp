/*
 * Plays one complete wheel spin through the UI against a test server and compares the outcome on
 * both ends. The account is created on the server first, and the client's player and stored id are
 * taken from its record before networking starts, so both ends begin with the same cash and vials.
 * The test then picks a logo, sets the stake, buys, invests and runs frames until the page should
 * be idle. The client's player, the server's record and the amount drawn on the page must then
 * agree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameSettings.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/StorageData.h"
#include "core/UIFixture.h"
#include "core/Utilites.h"
#include "engine/ObjectPath.h"
#include "engine/input/UIInput.h"
#include "engine/platform/PlatformRandom.h"
#include "engine/ui/Text.h"
#include "net/NetworkManager.h"
#include "player/LogoCompany.h"
#include "player/Player.h"
#include "net/OnlineUiFixture.h"
#include "support/TestServer.h"
#include "wheel/TradeWheelPage.h"

namespace {

using tolvex::MM;

// A whole spin against the development server on loopback: the stake and the spin go out as change actions, the
// server's echo settles the page's result.
class WheelSpinOnlineTest : public nettest::OnlineUiTest {
 protected:
  void SetUp() override {
    OnlineUiTest::SetUp();
    startGame("TradeWheel");
  }
  static void tap(const std::string& path) {
    // The path goes into the message because one test taps several places through this helper.
    ASSERT_EQ(engine::UIInput::Tap("Canvas/tradewheelpage/" + path), engine::UIInputResult::Delivered) << path;
  }

};

TEST_F(WheelSpinOnlineTest, TheEchoOfTheResultSettlesThePageAndTheServerKeepsTheClientsCash) {
  auto& stored = server->Server().Players().Create("ann", engine::DateTime(2026, 5, 4, 10, 0, 0));
  const std::string id = *stored.record.uniqID;
  MM::PlayerManager().SetPlayer(std::make_shared<tolvex::Player>(stored.record));
  MM::DataManager().StorageData().uniqID = id;
  net().RunNetworking();
  frames(0.2);
  ASSERT_TRUE(net().IsConnected());
  MM::NetworkManager().IsCanPlay(true);

  // The fixed seed comes before the companies are generated, so the random draws repeat from run
  // to run. The expectations hold for a win as well as for a loss.
  engine::PlatformRandom::Current().Seed(5);
  tolvex::Player& player = *MM::PlayerManager().Player();
  // Cash and vials are copied out as numbers because the spin changes them; the player is fetched
  // again afterwards.
  const int64_t cash = player.clients[0].clientCash;
  const uint32_t vials = player.vials;
  MM::TradeWheelManager().GenerateCompanys(&player.clients[0]);
  MM::StateManager().ChangeApplicationState(tolvex::Enumerators::ApplicationState::STATE_TRADE_WHEEL);
  frames(0.1);
  auto page = MM::UIManager().GetUIClass<tolvex::TradeWheelPage>(tolvex::Enumerators::UIElementEnum::PAGE_TRADE_WHEEL);
  ASSERT_TRUE(page);

  tap("Panel_Logo0/Panel_Logo");
  const float chance = MM::TradeWheelManager().LogoCompany()[0].winChance;
  // The slider value times the tile's win chance comes to 100, the stake named in the message
  // below: a chance of 40 would set the slider to 2.5.
  ASSERT_EQ(engine::UIInput::SetSliderValue(
                "Canvas/tradewheelpage/Panel_ClientInvestment/Panel_Buy/Slider", 100.0f / chance),
            engine::UIInputResult::Delivered);
  tap("Panel_ClientInvestment/Panel_Buy/Button_Buy");
  tap("InvestButtonParent/Button_Invest");
  // The frames must cover the whole spin and the server's echo; the phase check that follows stops
  // the test if they did not.
  frames(7.0);

  ASSERT_EQ(page->SpinPhase(), tolvex::TradeWheelPage::Phase::Idle);
  const tolvex::Player& now = *MM::PlayerManager().Player();
  const int64_t settled = now.clients[0].clientCash;
  EXPECT_NE(settled, cash) << "the stake of 100 was won or lost";
  // One spin costs one vial, whether it is won or lost.
  EXPECT_EQ(now.vials, vials - 1);
  const auto& onServer = server->Server().Players().Find(id)->record;
  EXPECT_EQ(onServer.clients[0].clientCash, settled) << "the server applied the same result";
  EXPECT_EQ(onServer.vials, now.vials);
  const std::string end = engine::FindObjectByPath(
                              "Canvas/tradewheelpage/WheelClientPanel/Graph/EndBubble/EndBubble/"
                              "AccountValueIndicatorParent/AccountValueIndicator/AccountValueAmount")
                              ->GetComponent<engine::Text>()
                              ->PlainText();
  EXPECT_NE(end.find("$" + tolvex::Utilites::FormatLargeNumbers(settled, false, 1, 0)), std::string::npos)
      << "the result is drawn after the echo: " << end;
  EXPECT_FALSE(engine::FindObjectByPath("Canvas/tradewheelpage/Panel_Logo0/Panel_Logo/InvestReturnText")->ActiveSelf())
      << "the tile shows its risk again";
  EXPECT_EQ(MM::TradeWheelManager().CashBefore(), static_cast<uint64_t>(cash)) << "the account with its stake";
}

}  // namespace
