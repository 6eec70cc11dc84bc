/*
 * Tests the news rows and the popups they open by tapping through the personal-trade scene and
 * reading back what is displayed. The fixture builds the scene, starts the services offline or
 * with a recording network, and binds three rows to items of the player record. Taps then act on
 * that record: offline a break takes effect by itself, while with the server it is only queued
 * until the test feeds the queued actions back as the echo. Due times and ages are all relative to
 * the fixture's clock, which moves only when a test runs frames or seconds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MarketFixture.h"
#include "content/ContentTables.h"
#include "core/GameSettings.h"
#include "platform/SdkScript.h"
#include "player/Parser.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "trading/NewsPanel.h"

namespace tradingtest {
namespace {

using engine::TimeSpan;
using engine::UIInput;
using engine::UIInputResult;
using tolvex::NewsPanel;
using tolvex::Enumerators::ApplicationState;

// The personal-trade scene with three news rows beside its canvas, as the page will host them: a broken good item,
// the pending one due in 1 hour 5 minutes, and an empty row.
class NewsUiTest : public MarketTest {
 protected:
  void build(bool useServer) {
    loadScene("NewsTest",
              "objects:\n  - name: Main\n  - name: EventSystem\n    components: [EventSystem]\n"
              "  - prefab: canvas/PersonalTrade\n  - name: NewsList\n    children:\n"
              "      - {prefab: ui/NewsPanel, name: Panel_News_0}\n"
              "      - {prefab: ui/NewsPanel, name: Panel_News_1}\n"
              "      - {prefab: ui/NewsPanel, name: Panel_News_2}\n");
    // The services start before the state change and the edits below, which need the player record
    // in place.
    if (useServer)
      startWithServer();
    else
      startOffline();
    tolvex::MM::StateManager().ChangeApplicationState(ApplicationState::STATE_PERSONAL_TRADE);
    // With each stock's next step a day away, no price movement mixes its actions with those of
    // the news.
    for (tolvex::Stock& stock : player().stocks) stock.nextStepTime = now() + TimeSpan(1, 0, 0, 0);
    auto& news = player().news;
    news.assign(2, news.back());
    news[0] = {};
    news[0].stockID = 4;
    news[0].isGood = true;
    news[0].textID = 2;
    // The two offsets produce the texts the tests expect: 2 hours 7 minutes ago reads "2H 7M AGO",
    // and 1 hour 5 minutes ahead reads "1 H 5 MIN".
    news[0].appearTime = now() - TimeSpan(2, 7, 0);
    news[1].appearTime = now() + TimeSpan(1, 5, 0);
    const engine::GameObject* list = engine::GameObject::Find("NewsList");
    for (int r = 0; r < 3; ++r) rows.push_back(std::make_shared<NewsPanel>(*list, r));
    // The last argument is true for the pending item alone; a row given no item hides itself.
    rows[0]->SetData(&news[0], 0, false);
    rows[1]->SetData(&news[1], 1, true);
    rows[2]->SetData(nullptr, 2, false);
  }
  void TearDown() override {
    // The rows are disposed while the scene and services still exist, before the base class tears
    // them down.
    for (const auto& row : rows) row->Dispose();
    rows.clear();
    MarketTest::TearDown();
  }
  // Frames of a quarter second, for the timers on scaled time.
  void frames(double seconds) {
    // frames(2.0) runs eight frames. A length that is not a multiple of 0.25 is rounded up, so 0.3
    // runs two.
    for (double t = 0; t < seconds - 1e-9; t += 0.25) frame(0.25);
  }
  // An object by its full path from a scene root.
  static engine::GameObject* at(const std::string& path) {
    // "NewsList/Panel_News_0/Text_Info" is split at the first slash: the root is NewsList and the
    // rest is looked up below it. A path without a slash names the root itself.
    const std::size_t slash = path.find('/');
    engine::GameObject* top = engine::GameObject::Find(path.substr(0, slash));
    return slash == std::string::npos ? top : top->FindChild(path.substr(slash + 1));
  }
  static std::string plain(const std::string& path) { return at(path)->GetComponent<engine::Text>()->PlainText(); }
  // Asks for the state in the hierarchy, so an object that is active itself still counts as hidden
  // under a hidden parent.
  static bool shown(const std::string& path) { return at(path)->ActiveInHierarchy(); }

  std::vector<std::shared_ptr<NewsPanel>> rows;
};

// Reads the three rows as filled, then runs 61 seconds in all to follow the blinking button and
// both time texts.
TEST_F(NewsUiTest, BrokenRowsShowHeadlineAndAgeAndThePendingRowCountsDownAndBlinks) {
  build(false);
  const auto& texts = tolvex::ContentTables::Shared().marketTables;
  EXPECT_EQ(plain("NewsList/Panel_News_0/Text_Info"), texts.goodNewsHeadLine[2]);
  EXPECT_EQ(plain("NewsList/Panel_News_0/Text_Timer"), "2H 7M AGO");
  EXPECT_EQ(at("NewsList/Panel_News_0/Button_News")->GetComponent<engine::Image>()->GetColor(), NewsPanel::goodColor);
  EXPECT_TRUE(shown("NewsList/Panel_News_0/Text_Tap"));
  EXPECT_FALSE(shown("NewsList/Panel_News_0/Image_Outline"));
  EXPECT_FALSE(shown("NewsList/Panel_News_0/Button_WatchVideo"));

  EXPECT_EQ(plain("NewsList/Panel_News_1/Text_Info"), "NEWS BREAKING IN\n");
  EXPECT_EQ(plain("NewsList/Panel_News_1/Text_TimenNews"), "1 H 5 MIN");
  EXPECT_EQ(at("NewsList/Panel_News_1/Button_News")->GetComponent<engine::Image>()->GetColor(), NewsPanel::normalColor);
  EXPECT_TRUE(shown("NewsList/Panel_News_1/Image_Outline"));
  EXPECT_FALSE(shown("NewsList/Panel_News_1/Text_Timer"));
  EXPECT_FALSE(shown("NewsList/Panel_News_2"));

  // The video button: hidden at once, shown after two seconds, hidden a second later.
  EXPECT_FALSE(shown("NewsList/Panel_News_1/Button_WatchVideo"));
  frames(2.0);
  EXPECT_TRUE(shown("NewsList/Panel_News_1/Button_WatchVideo"));
  frames(1.0);
  EXPECT_FALSE(shown("NewsList/Panel_News_1/Button_WatchVideo"));
  // After 2 + 1 + 58 seconds the pending item is 1:03:59 away and the broken one is 2:08:01 old;
  // both texts drop the seconds.
  frames(58.0);
  EXPECT_EQ(plain("NewsList/Panel_News_1/Text_TimenNews"), "1 H 3 MIN") << "a minute and a second later";
  EXPECT_EQ(plain("NewsList/Panel_News_0/Text_Timer"), "2H 8M AGO");
}

// Opens the story of a good item and then of a bad one, closing the popup once by its button and
// once by the backdrop.
TEST_F(NewsUiTest, ABrokenRowOpensItsStory) {
  build(false);
  ASSERT_EQ(UIInput::Tap("NewsList/Panel_News_0/Button_News"), UIInputResult::Delivered);
  ASSERT_TRUE(shown("Canvas/newspopup"));
  // The tap also leaves the item's stock number, 4 from the fixture, in the market service.
  EXPECT_EQ(market().CachNewsStockNum(), 4);
  const auto& texts = tolvex::ContentTables::Shared().marketTables;
  // The item's textID of 2 picks the headline in the row and the story here, each from its own
  // table.
  EXPECT_EQ(plain("Canvas/newspopup/Panel_ClientBuySell/Text_Info"), texts.goodNewsStory[2]);
  EXPECT_EQ(at("Canvas/newspopup/Panel_ClientBuySell/Text_Info")->GetComponent<engine::Text>()->GetColor(),
            engine::Color::Green());
  EXPECT_EQ(at("Canvas/newspopup/Panel_ClientBuySell/Image_Arrow")->transform().localEulerAngles.x, 0.0f);
  EXPECT_EQ(plain("Canvas/newspopup/Panel_ClientBuySell/Text_Timer"), "2H 7M AGO");
  ASSERT_EQ(UIInput::Tap("Canvas/newspopup/Panel_ClientBuySell/Panel_ButtonDone"), UIInputResult::Delivered);
  EXPECT_FALSE(shown("Canvas/newspopup"));

  // Bad news turns the arrow over and colours the story red.
  player().news[0].isGood = false;
  player().news[0].textID = 32;
  // The row is filled again after the edit so that it takes its colour from the changed item.
  rows[0]->SetData(&player().news[0], 0, false);
  EXPECT_EQ(at("NewsList/Panel_News_0/Button_News")->GetComponent<engine::Image>()->GetColor(), NewsPanel::badColor);
  ASSERT_EQ(UIInput::Tap("NewsList/Panel_News_0/Button_News"), UIInputResult::Delivered);
  EXPECT_EQ(plain("Canvas/newspopup/Panel_ClientBuySell/Text_Info"), texts.badNewsStory[32]);
  EXPECT_EQ(at("Canvas/newspopup/Panel_ClientBuySell/Image_Arrow")->transform().localEulerAngles.x, 180.0f);
  ASSERT_EQ(UIInput::Tap("Canvas/newspopup/Image_BackFade"), UIInputResult::Delivered);
  EXPECT_FALSE(shown("Canvas/newspopup"));
}

// Follows a payment in its two halves: what the tap queues, and what changes only when the echo is
// applied.
TEST_F(NewsUiTest, APaidBreakChargesOnceAndClosesOnItsEcho) {
  build(true);
  player().fc = 12;
  ASSERT_EQ(UIInput::Tap("NewsList/Panel_News_1/Button_News"), UIInputResult::Delivered);
  ASSERT_TRUE(shown("Canvas/breaknewsnowpopup"));
  const std::string instant = "Canvas/breaknewsnowpopup/Panel_Center/Button_InstantRefill";
  ASSERT_EQ(UIInput::Tap(instant), UIInputResult::Delivered);
  EXPECT_EQ(UIInput::Tap(instant), UIInputResult::NotInteractable) << "no second payment before the echo";
  // Taken without echo, so the record still holds its old values while the actions are inspected.
  std::vector<tolvex::SyncData> sent = takeQueued(false);
  ASSERT_THAT(namesOf(sent), ::testing::ElementsAre("ChangeFC", "ChangeNew"));
  EXPECT_EQ(*sent[0].actionParams, (std::vector<std::string>{"5", "0"}));
  // The break names its item by index and by its present due time, so this comparison has to come
  // before the echo moves that time.
  EXPECT_EQ((*sent[1].actionParams)[0], "1");
  EXPECT_EQ((*sent[1].actionParams)[1], tolvex::Parser::Parse(player().news[1].appearTime));

  // The echo is applied in the order of sending: the charge takes 12 down to 7, then the item
  // becomes due at the current time.
  for (const tolvex::SyncData& data : sent) players().PlayerDataWasSync(data);
  EXPECT_EQ(player().fc, 7u);
  EXPECT_EQ(player().news[1].appearTime, now());
  EXPECT_FALSE(shown("Canvas/breaknewsnowpopup")) << "closed by the echo";

  // The news loop breaks it once the clock has moved on.
  second();
  EXPECT_THAT(namesOf(takeQueued(false)), ::testing::ElementsAre("AddNew"));
}

// Covers the ways a break is refused: too little currency, no video to watch, and halted trading.
TEST_F(NewsUiTest, TooLittleFCOpensTheStoreAndNoVideoOpensItsNotice) {
  build(false);
  // One less than the price of 5, so the payment is refused and neither the balance nor the due
  // time changes.
  player().fc = 4;
  ASSERT_EQ(UIInput::Tap("NewsList/Panel_News_1/Button_News"), UIInputResult::Delivered);
  ASSERT_EQ(UIInput::Tap("Canvas/breaknewsnowpopup/Panel_Center/Button_InstantRefill"), UIInputResult::Delivered);
  EXPECT_TRUE(shown("Canvas/storepopup"));
  EXPECT_TRUE(shown("Canvas/breaknewsnowpopup")) << "left open";
  EXPECT_EQ(player().fc, 4u);
  EXPECT_EQ(player().news[1].appearTime, now() + TimeSpan(1, 5, 0));
  ASSERT_EQ(UIInput::Tap("Canvas/breaknewsnowpopup/Panel_Center/Button_WatchVideo"), UIInputResult::Delivered);
  EXPECT_TRUE(shown("Canvas/novideoavaliablepopup"));
  // The popup has to be closed first, or the halted case below would find it still open from this
  // one.
  ASSERT_EQ(UIInput::Tap("Canvas/breaknewsnowpopup/Panel_Center/Button_Close"), UIInputResult::Delivered);
  EXPECT_FALSE(shown("Canvas/breaknewsnowpopup"));

  // While trading is halted the pending row opens nothing.
  player().isCanTrade = false;
  // The row's button still accepts the tap during a halt; it is the popup that does not open.
  ASSERT_EQ(UIInput::Tap("NewsList/Panel_News_1/Button_News"), UIInputResult::Delivered);
  EXPECT_FALSE(shown("Canvas/breaknewsnowpopup"));
}

// With a video ready, watching it breaks the pending item at once offline, and the break closes the popup.
TEST_F(NewsUiTest, AWatchedVideoBreaksThePendingNews) {
  // The ad unit and the ad outcome are set before build starts the services, so that the frames
  // after it can load a video.
  tolvex::GameSettings::Current().rewardedAdUnitId = "00000000000000b2";
  engine::SdkScript::Current().rewarded = engine::SdkScript::AdOutcome::Available;
  build(false);
  frame();
  frame();  // the ad SDK has started and loaded a video
  // A copy, because the item's own time is overwritten by the break and is compared with this one
  // afterwards.
  const engine::DateTime due = player().news[1].appearTime;
  ASSERT_EQ(UIInput::Tap("NewsList/Panel_News_1/Button_News"), UIInputResult::Delivered);
  ASSERT_EQ(UIInput::Tap("Canvas/breaknewsnowpopup/Panel_Center/Button_WatchVideo"), UIInputResult::Delivered);
  EXPECT_EQ(player().news[1].appearTime, due) << "paid once the video has played";
  // The reward arrives with this frame, not with the tap: the item moves from an hour ahead to no
  // later than now.
  frame();
  EXPECT_LT(player().news[1].appearTime, due);
  EXPECT_LE(player().news[1].appearTime, now());
  EXPECT_FALSE(shown("Canvas/breaknewsnowpopup"));
}

}  // namespace
}  // namespace tradingtest
