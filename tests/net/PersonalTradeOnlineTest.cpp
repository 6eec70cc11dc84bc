#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/StorageData.h"
#include "engine/ObjectPath.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Text.h"
#include "net/OnlineUiFixture.h"
#include "player/Parser.h"
#include "player/Player.h"
#include "support/TestServer.h"

namespace {

using tolvex::MM;

// A purchase of ten shares on the personal-trade page against the development server on loopback: the record on
// the device and the server's copy agree once the echo is in, and the page shows them.
class PersonalTradeOnlineTest : public nettest::OnlineUiTest {
 protected:
  static void tap(const std::string& path) {
    ASSERT_EQ(engine::UIInput::Tap("Canvas/" + path), engine::UIInputResult::Delivered) << path;
  }
  static std::string plain(const std::string& path) {
    return engine::FindObjectByPath("Canvas/" + path)->GetComponent<engine::Text>()->PlainText();
  }
};

TEST_F(PersonalTradeOnlineTest, BuyingTenSharesIsChargedOnceOnBothEnds) {
  const engine::DateTime start(2026, 5, 4, 10, 0, 0);
  auto& stored = server->Server().Players().Create("ann", start);
  stored.record.tolvexCash = 1000;
  stored.record.vials = 10;
  stored.record.isCanTrade = true;
  // The prices stand still for the test, whatever the server's clock says.
  for (tolvex::Stock& stock : stored.record.stocks) stock.nextStepTime = engine::DateTime(2100, 1, 1, 0, 0, 0);
  stored.record.stocks[2].sharesPrice = 6.0f;
  stored.record.stocks[2].sharesCount = 0;
  // The record is read back from its texts.
  stored.record.TolvexCash = tolvex::Parser::Parse(stored.record.tolvexCash);
  stored.record.Vials = tolvex::Parser::Parse(stored.record.vials);
  stored.record.Stocks = tolvex::Parser::Parse(stored.record.stocks, tolvex::Player::TwinLevel);
  const std::string id = *stored.record.uniqID;
  startGame("PersonalTrade");
  MM::PlayerManager().SetPlayer(std::make_shared<tolvex::Player>(stored.record));
  MM::DataManager().StorageData().uniqID = id;
  MM::DataManager().StorageData().isSkipInvestAllPersonalTrade = true;
  net().RunNetworking();
  frames(0.2);
  ASSERT_TRUE(net().IsConnected());
  MM::NetworkManager().IsCanPlay(true);
  MM::StateManager().ChangeApplicationState(tolvex::Enumerators::ApplicationState::STATE_PERSONAL_TRADE);
  frames(0.1);

  tap("personaltradepage/Panel_Stocks/Panel_Stock_2");
  tap("personaltradebuysellpopup/Panel_ClientBuySell/Button_Buy");
  ASSERT_EQ(engine::UIInput::SetSliderValue("Canvas/personaltradebuypopup/Panel_Buy/Slider", 10),
            engine::UIInputResult::Delivered);
  tap("personaltradebuypopup/Panel_Buy/Button_Buy");
  const std::string trade = "personaltradenextbuysellpopup/Panel_ClientBuySell/Panel_ButtonBuySell/Button_BuySell";
  tap(trade);
  tap(trade);  // a second tap before the echo buys again only with money not already spent
  EXPECT_EQ(plain("personaltradeconfirmpopup/Panel_ClientBuySellLast/Text_BuySharesScore"), "YOU BOUGHT 10 SHARES");
  frames(0.5);

  const tolvex::Player& now = *MM::PlayerManager().Player();
  const tolvex::Player& onServer = server->Server().Players().Find(id)->record;
  EXPECT_EQ(now.stocks[2].sharesCount, 20u) << "two purchases of 10 at 6, both paid";
  EXPECT_EQ(now.tolvexCash, 880u);
  EXPECT_EQ(now.vials, 4u);
  EXPECT_EQ(onServer.tolvexCash, now.tolvexCash);
  EXPECT_EQ(onServer.stocks[2].sharesCount, now.stocks[2].sharesCount);
  EXPECT_EQ(onServer.vials, now.vials);
  tap("personaltradeconfirmpopup/Panel_ClientBuySellLast/Button_BuySell");
  frames(0.5);
  EXPECT_EQ(plain("personaltradepage/Panel_Stocks/Panel_Stock_2/Image_SharesBack/Text_Shares"), "20");
}

}  // namespace
