#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/MM.h"
#include "core/StorageData.h"
#include "engine/input/UIInput.h"
#include "net/OnlineUiFixture.h"
#include "platform/SdkScript.h"
#include "player/Parser.h"
#include "player/Player.h"
#include "player/PlayerTwins.h"
#include "trading/NewsPanel.h"

namespace {

using engine::TimeSpan;
using engine::UIInput;
using engine::UIInputResult;
using tolvex::MM;
using tolvex::NewsPanel;
using tolvex::Enumerators::ApplicationState;

constexpr const char* Row = "NewsList/Panel_News_1/Button_News";
constexpr const char* Video = "NewsList/Panel_News_1/Button_WatchVideo";
constexpr const char* Popup = "Canvas/breaknewsnowpopup";
constexpr const char* Instant = "Canvas/breaknewsnowpopup/Panel_Center/Button_InstantRefill";
constexpr const char* WatchVideo = "Canvas/breaknewsnowpopup/Panel_Center/Button_WatchVideo";
constexpr const char* Close = "Canvas/breaknewsnowpopup/Panel_Center/Button_Close";

engine::DateTime wallNow() {
  const auto since = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  return engine::DateTime(engine::DateTime(1970, 1, 1).Ticks() + since.count() * 10);
}

// The personal-trade canvas with two news rows beside it, over the real link to the server on loopback: a broken
// item and the pending one.
class NewsBreakOnceTest : public nettest::OnlineUiTest {
 protected:
  void TearDown() override {
    for (const auto& row : rows) row->Dispose();
    rows.clear();
    OnlineUiTest::TearDown();
  }
  // The player on the server with its pending item due `due` from the wall clock; the rows filled from the record
  // the version answer installed.
  std::string start(TimeSpan due, bool online = true) {
    loadScene("NewsBreakTest",
              "objects:\n  - name: Main\n  - name: EventSystem\n    components: [EventSystem]\n"
              "  - prefab: canvas/PersonalTrade\n  - name: NewsList\n    children:\n"
              "      - {prefab: ui/NewsPanel, name: Panel_News_0}\n"
              "      - {prefab: ui/NewsPanel, name: Panel_News_1}\n");
    tolvex::GameSettings::Current().isUseServer = online;
    client().InitServices();
    MM::StateManager().ChangeApplicationState(ApplicationState::STATE_PERSONAL_TRADE);
    auto& stored = server->Server().Players().Create("ann", wallNow());
    tolvex::Player& record = stored.record;
    record.fc = 12;
    for (tolvex::Stock& stock : record.stocks) stock.nextStepTime = wallNow() + TimeSpan(1, 0, 0, 0);
    record.news.assign(2, record.news.back());
    record.news[0].appearTime = wallNow() - TimeSpan(2, 0, 0);
    record.news[1].appearTime = wallNow() + due;
    tolvex::WriteTwins(record);
    const std::string id = *record.uniqID;
    MM::PlayerManager().SetPlayer(std::make_shared<tolvex::Player>(
        tolvex::Parser::DeParse<tolvex::Player>(tolvex::Parser::Parse(record))));
    MM::DataManager().StorageData().uniqID = id;
    if (online) {
      // A version the server's check accepts, so that its answer installs the server's block.
      tolvex::GameSettings::Current().clientVersion = "1.0.0";
      net().RunNetworking();
      frames(0.1);
      EXPECT_TRUE(net().IsConnected());
    } else {
      net().IsCanPlay(true);
      MM::TimerManager().ServerTime(wallNow());
    }
    fill();
    return id;
  }
  void fill() {
    const engine::GameObject* list = engine::GameObject::Find("NewsList");
    for (const auto& row : rows) row->Dispose();
    rows.clear();
    auto& news = player().news;
    for (int r = 0; r < 2; ++r) rows.push_back(std::make_shared<NewsPanel>(*list, r));
    rows[0]->SetData(&news[0], 0, false);
    rows[1]->SetData(&news[1], 1, true);
  }
  void settle() {
    server->PumpUntilIdle([] { net().Update(); });
  }
  static tolvex::Player& player() { return *MM::PlayerManager().Player(); }
  static bool shown(const std::string& path) {
    const std::size_t slash = path.find('/');
    const engine::GameObject* top = engine::GameObject::Find(path.substr(0, slash));
    const engine::GameObject* object = slash == std::string::npos ? top : top->FindChild(path.substr(slash + 1));
    return object != nullptr && object->ActiveInHierarchy();
  }
  // The pending row tapped, and the break paid for if the popup lets it.
  void tryToPay() {
    (void)UIInput::Tap(Row);
    if (shown(Popup)) (void)UIInput::Tap(Instant);
  }

  std::vector<std::shared_ptr<NewsPanel>> rows;
};

// Pay, tap again, close and reopen the popup, a new player data block, a reconnect: all before the echo. One break
// is paid, on both ends.
TEST_F(NewsBreakOnceTest, OneBreakIsPaidAcrossReopeningABlockAndAReconnect) {
  const std::string id = start(TimeSpan(1, 0, 0));
  ASSERT_EQ(UIInput::Tap(Row), UIInputResult::Delivered);
  ASSERT_TRUE(shown(Popup));
  ASSERT_EQ(UIInput::Tap(Instant), UIInputResult::Delivered);
  EXPECT_NE(UIInput::Tap(Instant), UIInputResult::Delivered);
  ASSERT_EQ(UIInput::Tap(Close), UIInputResult::Delivered);
  tryToPay();
  EXPECT_FALSE(shown(Popup)) << "the row opens no second payment";
  net().Request_GetVersion(false, std::nullopt);
  settle();
  fill();
  tryToPay();
  net().StopClient();
  settle();
  net().RestartClient();
  settle();
  fill();
  tryToPay();
  frames(3.0);

  const tolvex::Player& onServer = server->Server().Players().Find(id)->record;
  EXPECT_EQ(player().fc, 7u);
  EXPECT_EQ(onServer.fc, 7u);
  EXPECT_EQ(tolvex::Parser::Parse(onServer.news), tolvex::Parser::Parse(player().news));
}

// An item already due breaks by itself: nothing is paid for it.
TEST_F(NewsBreakOnceTest, AnItemAlreadyBreakingCostsNothing) {
  start(TimeSpan(0, 0, 2));
  ASSERT_EQ(UIInput::Tap(Row), UIInputResult::Delivered);
  ASSERT_TRUE(shown(Popup));
  MM::TimerManager().ServerTime(MM::TimerManager().ServerTime() + TimeSpan(0, 0, 3));
  ASSERT_EQ(UIInput::Tap(Close), UIInputResult::Delivered);
  (void)UIInput::Tap(Row);
  EXPECT_FALSE(shown(Popup));
  frames(3.0);
  EXPECT_EQ(player().fc, 12u);
}

// A watched video leaves the pending row inert and the video button off: no second break, paid or watched.
TEST_F(NewsBreakOnceTest, AWatchedVideoLeavesTheRowInert) {
  tolvex::GameSettings::Current().rewardedAdUnitId = "00000000000000b2";
  engine::SdkScript::Current().rewarded = engine::SdkScript::AdOutcome::Available;
  start(TimeSpan(1, 0, 0), false);
  frame();
  frame();  // the ad SDK has started and loaded a video
  ASSERT_EQ(UIInput::Tap(Row), UIInputResult::Delivered);
  ASSERT_EQ(UIInput::Tap(WatchVideo), UIInputResult::Delivered);
  EXPECT_NE(UIInput::Tap(WatchVideo), UIInputResult::Delivered);
  EXPECT_NE(UIInput::Tap(Instant), UIInputResult::Delivered);
  ASSERT_EQ(UIInput::Tap(Close), UIInputResult::Delivered);
  (void)UIInput::Tap(Row);
  (void)UIInput::Tap(Video);
  EXPECT_FALSE(shown(Popup)) << "the row stays inert until it is filled again";
  EXPECT_EQ(player().fc, 12u);
}

}  // namespace
