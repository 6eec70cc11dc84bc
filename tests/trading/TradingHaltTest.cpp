/*
 * Checks what happens when a player's fortune reaches the threshold: trading halts, a crown is
 * collected, cash and shares start again from nothing and a notice opens. Offline this all happens
 * within one tick, provided the screen is one that may show the notice. With a server each step is
 * queued as an action and takes effect only when the test hands it back through PlayerDataWasSync.
 * The tests set the fortune with atFortune, let the clock tick, and then read the record, the
 * market's flags and the popups.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "MarketFixture.h"
#include "core/IUIManager.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "trading/HaltedTradingPopUp.h"

namespace tradingtest {
namespace {

using tolvex::Enumerators::ApplicationState;
using tolvex::Enumerators::UIElementEnum;

class TradingHaltTest : public MarketTest {
 protected:
  // A fortune of cash and one share worth `sharePrice` in a state's scene; the prices rest.
  void atFortune(float sharePrice) {
    // Every other holding is cleared, so the fortune is the cash plus one share and nothing else
    // can push it over the threshold.
    for (tolvex::Stock& stock : player().stocks) {
      stock.sharesCount = 0;
      stock.nextStepTime = now() + engine::TimeSpan(1, 0, 0, 0);
    }
    player().name = "ann";
    // One dollar short of 100,000,000,000, so the price of the single share decides whether the
    // threshold is reached.
    player().tolvexCash = 99'999'999'999ULL;
    player().stocks[0].sharesCount = 1;
    player().stocks[0].sharesPrice = sharePrice;
  }
  // The qualified call is needed because the parameter hides the inherited function of the same
  // name.
  static bool shown(const std::string& root) { return MarketTest::root(root)->ActiveSelf(); }
  static std::string text(const std::string& path) {
    return engine::GameObject::Find("Canvas")->FindChild(path)->GetComponent<engine::Text>()->PlainText();
  }
};

TEST_F(TradingHaltTest, AtTheThresholdOfflineTheCrownIsCollectedAndTheNoticeOpensThePrestigeChain) {
  loadCanvas("MainMenu");
  startOffline();
  tolvex::MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);
  // The 99 cents are dropped before the sum is compared, which leaves the fortune a dollar short.
  atFortune(0.99f);
  second();
  EXPECT_TRUE(player().isCanTrade) << "a share worth less than a dollar counts nothing";
  EXPECT_FALSE(shown("haltedtradingpopup"));

  player().stocks[0].sharesPrice = 1.0f;
  second();
  EXPECT_EQ(player().crown, 1u);
  EXPECT_EQ(player().tolvexCash, 0u);
  EXPECT_EQ(player().stocks[0].sharesCount, 0u);
  EXPECT_TRUE(player().isCanTrade) << "trading resumes from nothing";
  EXPECT_FALSE(market().IsHaltedWasSend());
  ASSERT_TRUE(shown("haltedtradingpopup"));
  EXPECT_FALSE(market().NeedToShowHaltedTrading());
  EXPECT_EQ(text("haltedtradingpopup/Panel_Container/Text_PlayerName"), "ann");
  // The record already holds one crown, but the notice shows the count from before this one, hence
  // 0 and a grey crown.
  EXPECT_EQ(text("haltedtradingpopup/Panel_Container/Text_CrownScore"), "0");
  EXPECT_EQ(root("haltedtradingpopup")->FindChild("Panel_Container/Image_PlayerCrown")->GetComponent<engine::Image>()
                ->GetColor(),
            tolvex::HaltedTradingPopUp::GreyCrown);

  ASSERT_EQ(engine::UIInput::Tap("Canvas/haltedtradingpopup/Button_Collect"), engine::UIInputResult::Delivered);
  EXPECT_FALSE(shown("haltedtradingpopup"));
  EXPECT_TRUE(shown("prestigetimepopup"));

  // The next crown shows the count before it, in gold.
  atFortune(2.0f);
  // The fortune had to be set again first, because collecting the crown emptied both cash and
  // shares.
  second();
  EXPECT_EQ(player().crown, 2u);
  EXPECT_EQ(text("haltedtradingpopup/Panel_Container/Text_CrownScore"), "1");
  EXPECT_EQ(root("haltedtradingpopup")->FindChild("Panel_Container/Image_PlayerCrown")->GetComponent<engine::Image>()
                ->GetColor(),
            tolvex::HaltedTradingPopUp::GoldCrown);
}

TEST_F(TradingHaltTest, AHaltOnTheCompetitionScreenWaitsForTheHomePage) {
  loadCanvas("IFC");
  startOffline();
  tolvex::MM::StateManager().ChangeApplicationState(ApplicationState::STATE_IFC);
  atFortune(5.0f);
  // Several ticks show that the halt stays pending and is not quietly collected on a later one.
  seconds(3);
  EXPECT_FALSE(player().isCanTrade) << "halted";
  EXPECT_EQ(player().crown, 0u) << "but no crown collected here";
  EXPECT_TRUE(market().NeedToShowHaltedTrading());
  EXPECT_FALSE(shown("haltedtradingpopup"));

  loadCanvas("MainMenu");
  tolvex::MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);
  // No new fortune is set: the halt remembered from the other screen is what yields the crown on
  // the first tick here.
  second();
  EXPECT_EQ(player().crown, 1u);
  EXPECT_TRUE(shown("haltedtradingpopup"));
}

TEST_F(TradingHaltTest, OnThePersonalTradePageTheTradePopupsCloseFirst) {
  loadCanvas("PersonalTrade");
  startOffline();
  tolvex::MM::StateManager().ChangeApplicationState(ApplicationState::STATE_PERSONAL_TRADE);
  const UIElementEnum trade[] = {UIElementEnum::POPUP_PERSONAL_TRADE_BUY_SELL, UIElementEnum::POPUP_PERSONAL_TRADE_BUY,
                                 UIElementEnum::POPUP_PERSONAL_TRADE_SELL,
                                 UIElementEnum::POPUP_PERSONAL_TRADE_NEXT_BUY_SELL,
                                 UIElementEnum::POPUP_PERSONAL_TRADE_CONFIRM};
  // All five are opened together, so the tick has to close each of them and not just the one on
  // top.
  for (UIElementEnum popup : trade) tolvex::MM::UIManager().ShowPopup(popup);
  ASSERT_TRUE(shown("personaltradebuypopup"));
  atFortune(5.0f);
  second();
  for (const char* popup : {"personaltradebuysellpopup", "personaltradebuypopup", "personaltradesellpopup",
                            "personaltradenextbuysellpopup", "personaltradeconfirmpopup"})
    EXPECT_FALSE(shown(popup)) << popup;
  EXPECT_TRUE(shown("haltedtradingpopup"));
  EXPECT_EQ(player().crown, 1u);
}

TEST_F(TradingHaltTest, WithAServerTheHaltAndTheCrownGoOnceEachAndANewRecordSettlesALostEcho) {
  loadCanvas("MainMenu");
  startWithServer();
  tolvex::MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);
  atFortune(5.0f);
  // The latest news item is put off for a day, since the checks below expect the halt to be the
  // only action in the queue.
  player().news.back().appearTime = now() + engine::TimeSpan(1, 0, 0, 0);
  second();
  std::vector<tolvex::SyncData> halt = takeQueued(false);
  ASSERT_THAT(namesOf(halt), ::testing::ElementsAre("SetIsCanTradeState"));
  EXPECT_EQ((*halt[0].actionParams)[0], "0");
  // The halt still has no echo, so only the sent flag keeps these ticks from queuing it again.
  seconds(5);
  EXPECT_THAT(namesOf(takeQueued(false)), ::testing::IsEmpty()) << "sent once however many ticks pass";
  EXPECT_TRUE(market().IsHaltedWasSend());

  // The echo halts trading, collects the crown and shows the notice; the crown is asked for once.
  players().PlayerDataWasSync(halt[0]);
  EXPECT_FALSE(player().isCanTrade);
  EXPECT_TRUE(shown("haltedtradingpopup"));
  seconds(5);
  std::vector<tolvex::SyncData> crown = takeQueued(false);
  ASSERT_THAT(namesOf(crown), ::testing::ElementsAre("AddCrown"));
  // Only this second echo raises the crown count and lets trading resume.
  players().PlayerDataWasSync(crown[0]);
  EXPECT_EQ(player().crown, 1u);
  EXPECT_TRUE(player().isCanTrade);
  seconds(3);
  EXPECT_THAT(namesOf(takeQueued(false)), ::testing::IsEmpty());

  // A halt whose echo is lost: the next record from the server settles it, and the test runs again on it.
  atFortune(5.0f);
  second();
  ASSERT_THAT(namesOf(takeQueued(false)), ::testing::ElementsAre("SetIsCanTradeState"));
  auto block = std::make_shared<tolvex::Player>(tolvex::Player::Default(now(), tolvex::testing::SeededDraw(5)));
  // The cash alone reaches the threshold, so the new record needs no shares to set off the test
  // again.
  block->TolvexCash = "100000000000";
  players().SetPlayer(block);
  EXPECT_FALSE(market().IsHaltedWasSend());
  // The new record brought its own stocks and news, so the delays set on the old one are gone and
  // must be set again.
  for (tolvex::Stock& stock : player().stocks) stock.nextStepTime = now() + engine::TimeSpan(1, 0, 0, 0);
  player().news.back().appearTime = now() + engine::TimeSpan(1, 0, 0, 0);
  second();
  EXPECT_THAT(namesOf(takeQueued(false)), ::testing::ElementsAre("SetIsCanTradeState"));
}

}  // namespace
}  // namespace tradingtest
