/*
 * Plays the server's end of a link against the popups that follow the connection's state: the play
 * verdict, the failed version, the restart notice and the top bar's own requests. A test injects
 * server messages or raises an event, taps buttons by path, then compares what the client sent or
 * which links it opened. Taps act after a delay, so a short run of frames shows that nothing has
 * happened yet and a longer one shows the effect. Sent messages pile up in the link, so a test
 * empties that list before a phase whose exact messages it compares.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NetworkFixture.h"
#include "core/EnumeratorsUI.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/IUIManager.h"
#include "core/StorageData.h"
#include "engine/input/UIInput.h"
#include "engine/platform/LinkOpener.h"
#include "engine/ui/Text.h"
#include "net/AnotherGameStartedPopUp.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using engine::UIInput;
using engine::UIInputResult;
using tolvex::MM;
using MsgType = tolvex::NetMsg::MsgType;
using UIKey = tolvex::Enumerators::UIElementEnum;
using State = tolvex::Enumerators::ApplicationState;

class ConnectionPopUpsTest : public nettest::NetworkTest {
 protected:
  std::string sceneName() const override { return "MainMenu"; }
  State sceneState() const override { return State::STATE_MAIN_MENU; }
  void SetUp() override {
    NetworkTest::SetUp();
    handshake();
  }
  // Runs only 0.05 s after the tap, less than the delay before a button acts, so a test can still
  // look at the moment in between.
  void tap(const std::string& path) {
    ASSERT_EQ(UIInput::Tap(path), UIInputResult::Delivered) << path;
    frames(0.05);
  }
};

TEST_F(ConnectionPopUpsTest, AnotherGameStartedFollowsThePlayVerdictAndAsksAgain) {
  engine::GameObject* popup = root("anothergamestartedpopup");
  EXPECT_FALSE(popup->ActiveSelf());
  EXPECT_EQ(popup->FindChild("Text_Info")->GetComponent<engine::Text>()->GetText(), "Temporarily lost connection");
  const auto position = popup->FindChild("Button_Okay")->transform().localPosition;
  EXPECT_EQ(position.y, -180);
  EXPECT_EQ(position.x, 0);

  // The event carries no verdict of its own, so the popup has to go by the one the connection
  // holds.
  net().Event_CheckIsCanPlay().Raise();
  EXPECT_FALSE(popup->ActiveSelf()) << "a verdict that lets the device play leaves it hidden";
  serverSays(MsgType::S_CheckIsCanPlay_C, {"False"});
  frame();
  ASSERT_TRUE(popup->ActiveSelf());
  link->sent.clear();  // the top bar's rank and play checks as the home screen shows again

  tap("Canvas/anothergamestartedpopup/Button_Okay");
  EXPECT_THAT(sent(), IsEmpty()) << "the request waits for the key sound";
  // Together with the 0.05 s inside tap this makes 0.25 s, by which time the delayed request must
  // have gone out, exactly once.
  frames(0.2);
  EXPECT_THAT(sent(), ElementsAre("11\u25B2" + MM::DataManager().StorageData().uniqID));
  EXPECT_TRUE(waitShown());
  serverSays(MsgType::S_CheckIsCanPlay_C, {"True"});
  frames(0.6);
  EXPECT_FALSE(popup->ActiveSelf());
  EXPECT_FALSE(waitShown());
}

// Leaving the state within the delay of a tap cancels what the tap would have done.
TEST_F(ConnectionPopUpsTest, LeavingTheStateRightAfterATapCancelsIt) {
  serverSays(MsgType::S_CheckIsCanPlay_C, {"False"});
  frame();
  MM::UIManager().ShowPopup(UIKey::POPUP_FAIL_VERSION);
  // Both taps leave work waiting: a play check from the first, a store link from the second. When
  // the state is announced they are about 0.1 s and 0.05 s old.
  tap("Canvas/anothergamestartedpopup/Button_Okay");
  tap("Canvas/failversionpopup/Button_Update");
  // Announcing the state the game is already in still builds a new set, which is enough to cancel
  // what the old set's popups had pending.
  announce(State::STATE_MAIN_MENU);
  link->sent.clear();  // the new set's top bar asks for the rank and the play verdict as it shows
  // Half a second outlasts both delays; uncancelled, the play check goes out within 0.25 s and the
  // link opens within 0.4 s.
  frames(0.5);
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_THAT(engine::LinkOpener::Current().Opened(), IsEmpty());
  EXPECT_THAT(linesWith("outlives its set"), IsEmpty()) << "the button, the timer and the event let go";
}

// The top bar asks for the player's rank when its set is built and again at each new crown, and for the play verdict
// each time it shows while the device may not play yet.
TEST_F(ConnectionPopUpsTest, TheTopBarAsksForTheRankAndThePlayVerdict) {
  const std::string canPlay = "11\u25B2" + MM::DataManager().StorageData().uniqID;
  const std::string rank = "52\u25B2P-123";
  // The flag must be set before the bar is hidden and shown again, because the bar decides whether
  // to ask at the moment it shows.
  net().IsCanPlay(false);
  MM::UIManager().HidePopup(UIKey::POPUP_MAIN);
  MM::UIManager().ShowPopup(UIKey::POPUP_MAIN);
  frames(0.05);
  EXPECT_THAT(sent(), ElementsAre(canPlay));
  EXPECT_TRUE(waitShown()) << "the verdict is awaited with the wait popup";
  link->sent.clear();

  net().IsCanPlay(true);
  MM::UIManager().HidePopup(UIKey::POPUP_MAIN);
  MM::UIManager().ShowPopup(UIKey::POPUP_MAIN);
  frames(0.05);
  EXPECT_THAT(sent(), IsEmpty()) << "a device that may play asks nothing";

  // The device may play by now, so a new crown brings the rank request alone.
  MM::PlayerManager().SyncPlayerDataEvent().Raise("AddCrown");
  frames(0.05);
  EXPECT_THAT(sent(), ElementsAre(rank));
  link->sent.clear();

  announce(State::STATE_MAIN_MENU);
  frames(0.05);
  EXPECT_THAT(sent(), ::testing::Contains(rank)) << "the new set's top bar asks as it is built";
}

TEST_F(ConnectionPopUpsTest, EachTapOnUpdateOpensTheStorePage) {
  tolvex::GameSettings::Current().googlePlay = "https://store.example/tolvex";
  MM::UIManager().ShowPopup(UIKey::POPUP_FAIL_VERSION);
  // The second tap comes 0.05 s after the first, while that one is still pending. It must neither
  // replace nor cancel it, so two links are opened.
  tap("Canvas/failversionpopup/Button_Update");
  tap("Canvas/failversionpopup/Button_Update");
  EXPECT_THAT(engine::LinkOpener::Current().Opened(), IsEmpty());
  frames(0.3);
  EXPECT_THAT(engine::LinkOpener::Current().Opened(),
              ElementsAre("https://store.example/tolvex", "https://store.example/tolvex"));
  EXPECT_TRUE(root("failversionpopup")->ActiveSelf()) << "nothing closes it";
}

TEST_F(ConnectionPopUpsTest, TheRestartNoticeKeepsItsSceneVisibilityAndGoesAtTheNextConnect) {
  serverSays(MsgType::S_Restart, {});
  frame();
  // This pointer is read again after the state change and the reconnect, so the notice has to
  // remain the same scene object throughout instead of being rebuilt with the set.
  engine::GameObject* notice = root("serverrestartpopup");
  ASSERT_TRUE(notice->ActiveSelf());
  announce(State::STATE_MAIN_MENU);
  EXPECT_TRUE(notice->ActiveSelf()) << "a new set keeps it shown";
  link->Drop("Timeout");
  // Gives the client time to try the connection again before the link accepts it.
  frames(1.1);
  link->Accept();
  frame();
  EXPECT_FALSE(notice->ActiveSelf());
}

}  // namespace
