/*
 * Runs the save-data and change-name popups against a scripted server link and platform SDK,
 * online and offline. The fixtures bring up a scene and its popup; the tests then tap or type
 * through the UI, hand server messages to the client and look at icons, labels, player data and
 * sent packets. For names the order matters: an answer counts just while the request it belongs to
 * is the pending one. Tap paths start at Canvas, while the at helpers look below the popup's root.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NetworkFixture.h"
#include "PlatformServiceFixture.h"
#include "core/EnumeratorsUI.h"
#include "core/IAnalyticManager.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/StorageData.h"
#include "core/Utilites.h"
#include "core/IStateManager.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/LoggedAnalytics.h"
#include "net/SaveDataPopUp.h"
#include "platform/SdkScript.h"
#include "platform/SocialSdk.h"

namespace {

using ::testing::Contains;
using engine::UIInput;
using engine::UIInputResult;
using tolvex::MM;
using MsgType = tolvex::NetMsg::MsgType;
using UIKey = tolvex::Enumerators::UIElementEnum;
using State = tolvex::Enumerators::ApplicationState;

class SaveDataPopUpTest : public nettest::NetworkTest {
 protected:
  void SetUp() override {
    NetworkTest::SetUp();
    handshake();
    MM::UIManager().ShowPopup(UIKey::POPUP_SAVE_DATA);
  }
  void tap(const std::string& path) {
    ASSERT_EQ(UIInput::Tap(path), UIInputResult::Delivered) << path;
    frame();
  }
  static engine::GameObject* at(const std::string& path) { return root("savedatapopup")->FindChild(path); }
  static bool shown(const std::string& path) { return at(path)->ActiveInHierarchy(); }
  static std::string skipLabel() { return at("Panel_Cloud/Button_Skip/Text")->GetComponent<engine::Text>()->GetText(); }
};

TEST_F(SaveDataPopUpTest, SkipLeavesTheTutorialForTheMainMenu) {
  ASSERT_TRUE(root("savedatapopup")->ActiveSelf());
  EXPECT_FALSE(shown("Panel_Cloud/Panel_Buttons/Button_GC_GPGacc/Image_GC"));
  EXPECT_EQ(skipLabel(), "SKIP");
  tap("Canvas/savedatapopup/Image_BackFade");
  EXPECT_TRUE(root("savedatapopup")->ActiveSelf()) << "the background does not close it";

  tap("Canvas/savedatapopup/Panel_Cloud/Button_Skip");
  const std::vector<tolvex::Enumerators::AnalyticEvents> events = testsupport::LoggedAnalytics().events();
  EXPECT_THAT(events, Contains(tolvex::Enumerators::AnalyticEvents::tutorial_complete));
  EXPECT_EQ(MM::StateManager().AppState(), State::STATE_MAIN_MENU);
}

// A link the server confirms marks its button, which stops answering, and turns skip into done; an
// answer without an id changes nothing.
TEST_F(SaveDataPopUpTest, AConfirmedLinkMarksItsButtonAndTurnsSkipIntoDone) {
  // The third parameter is the account id; left empty, the packet confirms nothing even though it
  // names Facebook.
  serverSays(MsgType::S_PlatformIntegrated_C, {"FB", "", ""});
  frame();
  EXPECT_FALSE(shown("Panel_Cloud/Panel_Buttons/Button_Facebook/Image_FBSuccess"));
  EXPECT_EQ(skipLabel(), "SKIP");

  serverSays(MsgType::S_PlatformIntegrated_C, {"FB", "", "fb-77"});
  frame();
  EXPECT_TRUE(shown("Panel_Cloud/Panel_Buttons/Button_Facebook/Image_FBSuccess"));
  EXPECT_FALSE(shown("Panel_Cloud/Panel_Buttons/Button_GC_GPGacc/Image_GPG_GCSuccess"));
  EXPECT_EQ(skipLabel(), "DONE");
  EXPECT_EQ(at("Panel_Cloud/Button_Skip")->GetComponent<engine::Image>()->GetColor(), tolvex::SaveDataPopUp::DoneColor);
  EXPECT_FALSE(shown("Panel_Cloud/Text_Skip"));
  // A linked button loses its click listeners altogether, so a count of zero shows that another
  // tap can start no second link request.
  EXPECT_EQ(at("Panel_Cloud/Panel_Buttons/Button_Facebook")->GetComponent<engine::Button>()->onClick.ListenerCount(), 0u);

  // Nothing was sent from here, so an already-linked answer has no error line to show.
  serverSays(MsgType::S_ChangeDataByIntegration_C, {});
  frame();
  EXPECT_FALSE(shown("Panel_Cloud/Panel_Buttons/Button_Facebook/Text_FBError"));
  EXPECT_FALSE(shown("Panel_Cloud/Panel_Buttons/Button_GC_GPGacc/Text_GPGGCError"));

  tap("Canvas/savedatapopup/Panel_Cloud/Button_Skip");
  EXPECT_EQ(MM::StateManager().AppState(), State::STATE_MAIN_MENU) << "done leads to the main menu too";
}

}  // namespace

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Starts in the main menu with the handshake done and a player called Old Name, so a test can tell
// a rename that went through from one that did not.
class ChangeNamePopUpTest : public nettest::NetworkTest {
 protected:
  std::string sceneName() const override { return "MainMenu"; }
  State sceneState() const override { return State::STATE_MAIN_MENU; }
  void SetUp() override {
    NetworkTest::SetUp();
    handshake();
    player()->name = "Old Name";
    MM::UIManager().ShowPopup(UIKey::POPUP_CHANGE_NAME);
  }
  static std::shared_ptr<tolvex::Player> player() { return MM::PlayerManager().Player(); }
  static engine::GameObject* at(const std::string& path) { return root("changenamepopup")->FindChild(path); }
  static const engine::Text& line() { return *at("Text_PlayerName")->GetComponent<engine::Text>(); }
  static std::string field() { return at("InputField_NewName")->GetComponent<engine::InputField>()->GetText(); }
  static bool icon(const std::string& name) {
    return at("InputField_NewName/" + name)->GetComponent<engine::Image>()->Enabled();
  }
  static bool doneClickable() { return at("Button_Done")->GetComponent<engine::Button>()->Interactable(); }
  void enter(const std::string& name) {
    ASSERT_EQ(UIInput::EnterText("Canvas/changenamepopup/InputField_NewName", name), UIInputResult::Delivered);
    frame();
  }
  void tap(const std::string& path) {
    ASSERT_EQ(UIInput::Tap(path), UIInputResult::Delivered) << path;
    frame();
  }
  // The name the server says is free, and done tapped.
  void changeTo(const std::string& name) {
    enter(name);
    serverSays(MsgType::S_NameChecked_C, {"True"});
    frame();
    ASSERT_TRUE(doneClickable());
    // Drops the name-check packet, so what sent() returns afterwards is the rename request alone.
    link->sent.clear();
    tap("Canvas/changenamepopup/Button_Done");
  }
};

// Done stays locked in every case: names the device refuses send nothing, and those it lets
// through still wait for the server, which here answers that they are taken.
TEST_F(ChangeNamePopUpTest, TheDeviceChecksTheNameInOrderBeforeAskingTheServer) {
  struct Case {
    std::string typed, message;
    bool asksServer;
  };
  // Taken names match by exact case, so BOSS is refused while boss goes to the server. Plain
  // numbers are refused with a minus sign too, and beyond 32 bits, as -9000000000 shows. Wholly
  // Cyrillic text has its own message, yet one Latin letter beside it, as in the last case, is
  // enough to reach the server.
  const std::vector<Case> cases = {
      {"  Trader Joe  ", "ENTER NEW NAME", true},
      {"Joe 42", "ENTER NEW NAME", true},
      {"Ann\u252C", "USE LATIN CHARAKTERS", false},
      {"12\u25B2", "USE LATIN CHARAKTERS", false},  // barred before the digits rule
      {"   ", "USE LATIN CHARAKTERS", false},
      {"null", "USE LATIN CHARAKTERS", false},
      {"BOSS", "NAME TAKEN", false},
      {"boss", "ENTER NEW NAME", true},
      {"DizzyOtter253", "NAME TAKEN", false},
      {"dizzyotter253", "ENTER NEW NAME", true},
      {"12345", "USE LATIN CHARAKTERS", false},
      {"-9000000000", "USE LATIN CHARAKTERS", false},
      {"\u0416\u043E\u0440\u0430", "Please use latin symbols.", false},
      {"\u0416\u043E\u0440\u0430 A", "ENTER NEW NAME", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    link->sent.clear();
    enter(c.typed);
    EXPECT_EQ(line().GetText(), c.message);
    EXPECT_FALSE(doneClickable());
    EXPECT_EQ(icon("Image_LoadIcon"), c.asksServer);
    if (c.asksServer) {
      std::string trimmed = c.typed;
      tolvex::Utilites::RemoveFirstLastWhiteSpases(trimmed);
      // U+25B2 stands right before the name in the packet, so this match proves that leading
      // spaces are gone; trailing ones are caught by the field check below. The same character
      // typed inside a name is barred by the cases above.
      EXPECT_THAT(sent(), ElementsAre(HasSubstr("\u25B2" + trimmed))) << "the check carries the trimmed name";
      EXPECT_EQ(field(), trimmed);
      EXPECT_EQ(line().GetColor(), engine::Color::White());
      serverSays(MsgType::S_NameChecked_C, {"False"});
      frame();
      EXPECT_EQ(line().GetText(), "NAME TAKEN");
      EXPECT_TRUE(icon("Image_NoIcon"));
    } else {
      EXPECT_THAT(sent(), IsEmpty());
    }
  }
  enter("\u0416\u043E\u0440\u0430");
  EXPECT_EQ(line().GetColor(), engine::Color::Red());
}

// The answer to an earlier name says nothing of a later one the device refused.
TEST_F(ChangeNamePopUpTest, OnlyTheAnswerToTheLatestNameUnlocksDone) {
  enter("Good Name");
  enter("12345");
  // This True belongs to Good Name, while the field now holds 12345. Taking it would unlock Done
  // for a name the device has refused.
  serverSays(MsgType::S_NameChecked_C, {"True"});
  frame();
  EXPECT_FALSE(doneClickable());
  // The earlier True is not remembered: typing the good name again opens a new check, and the
  // loading icon shows until a second answer arrives.
  enter("Good Name");
  EXPECT_TRUE(icon("Image_LoadIcon"));
  serverSays(MsgType::S_NameChecked_C, {"True"});
  frame();
  EXPECT_TRUE(doneClickable());
  EXPECT_TRUE(icon("Image_YesIcon"));
  EXPECT_FALSE(icon("Image_LoadIcon"));
}

TEST_F(ChangeNamePopUpTest, TheChangeIsSentOnceAndOnlyItsAnswerClosesThePopUp) {
  tap("Canvas/changenamepopup/Image_BackFade");
  EXPECT_FALSE(root("changenamepopup")->ActiveSelf()) << "the background closes it";
  MM::UIManager().ShowPopup(UIKey::POPUP_CHANGE_NAME);
  // A player data block while nothing is in flight is no rename.
  serverSays(MsgType::S_SendDataOnTournamentEnd_C, blockFor("x", *player()));
  frame();
  EXPECT_TRUE(root("changenamepopup")->ActiveSelf());

  changeTo("New Name");
  // Exactly one packet may go out, with the new name and the player's id joined by U+25BC. Done
  // locks straight away, so a second tap cannot send another.
  EXPECT_THAT(sent(), ElementsAre(HasSubstr("New Name\u25BCP-123")));
  EXPECT_FALSE(doneClickable());
  EXPECT_TRUE(icon("Image_LoadIcon"));
  // The block is built from the player as it stands, still Old Name, so treating it as the answer
  // would close the popup with nothing renamed.
  serverSays(MsgType::S_SendDataOnTournamentEnd_C, blockFor("x", *player()));
  frame();
  EXPECT_TRUE(root("changenamepopup")->ActiveSelf()) << "a data block while the change is in flight is no rename";

  serverSays(MsgType::S_NameChanged_C, {"True", "New Name"});
  frame();
  EXPECT_FALSE(root("changenamepopup")->ActiveSelf());
  EXPECT_TRUE(root("settingspopup")->ActiveSelf());
  EXPECT_EQ(player()->name, "New Name");

  // A rename confirmed by the server uses up the only change, so the next show goes straight to a
  // refusal with the input field locked.
  MM::UIManager().ShowPopup(UIKey::POPUP_CHANGE_NAME);
  EXPECT_EQ(line().GetText(), "NAME ALREADY WAS CHANGED");
  EXPECT_EQ(line().GetColor(), engine::Color::Red());
  EXPECT_FALSE(at("InputField_NewName")->GetComponent<engine::InputField>()->Interactable());
}

// A False answer must leave alone what a True one changes: the popup stays open, the player keeps
// Old Name and isNameWasChanged stays false, so the change can still be used later.
TEST_F(ChangeNamePopUpTest, ARefusedChangeSaysSoAndLeavesTheChangeUnused) {
  changeTo("Late Name");
  serverSays(MsgType::S_NameChanged_C, {"False", "Late Name"});
  frame();
  EXPECT_TRUE(root("changenamepopup")->ActiveSelf());
  EXPECT_EQ(line().GetText(), "USE LATIN CHARAKTERS");
  EXPECT_FALSE(doneClickable());
  EXPECT_FALSE(icon("Image_LoadIcon"));
  EXPECT_EQ(player()->name, "Old Name");
  EXPECT_FALSE(MM::DataManager().StorageData().isNameWasChanged);
}

// Offline no server answers: a name the device accepts can be taken at once, and it renames this run's player
// without using up the one change a name kept by the server has.
class OfflineChangeNameTest : public nettest::PlatformServiceTest {
 protected:
  // No connect follows the start, so a name check has nobody to answer it and the popup must
  // decide by the device's rules alone.
  void SetUp() override {
    PlatformServiceTest::SetUp();
    start("MainMenu");
    player()->name = "Old Name";
    MM::UIManager().ShowPopup(UIKey::POPUP_CHANGE_NAME);
  }
  static engine::GameObject* at(const std::string& path) { return root("changenamepopup")->FindChild(path); }
  static bool doneClickable() { return at("Button_Done")->GetComponent<engine::Button>()->Interactable(); }
  static bool icon(const std::string& name) {
    return at("InputField_NewName/" + name)->GetComponent<engine::Image>()->Enabled();
  }
  void enter(const std::string& name) {
    ASSERT_EQ(UIInput::EnterText("Canvas/changenamepopup/InputField_NewName", name), UIInputResult::Delivered);
    frame();
  }
};

// With no answer to wait for, the Yes icon must be there one frame after the typing, with no
// loading icon. The bot's name in between shows that an accepted name does not keep Done unlocked
// once another is typed, which is why New Name is entered again before the tap.
TEST_F(OfflineChangeNameTest, ANameTheDeviceAcceptsRenamesThisRunsPlayer) {
  enter("12345");
  EXPECT_FALSE(doneClickable());
  enter("  New Name ");
  EXPECT_TRUE(doneClickable());
  EXPECT_TRUE(icon("Image_YesIcon"));
  EXPECT_FALSE(icon("Image_LoadIcon"));
  enter("DizzyOtter253");
  EXPECT_FALSE(doneClickable()) << "a bot's name is still taken";
  enter("New Name");
  ASSERT_EQ(UIInput::Tap("Canvas/changenamepopup/Button_Done"), UIInputResult::Delivered);
  frame();
  EXPECT_EQ(player()->name, "New Name");
  EXPECT_FALSE(root("changenamepopup")->ActiveSelf());
  EXPECT_TRUE(root("settingspopup")->ActiveSelf());
  EXPECT_FALSE(MM::DataManager().StorageData().isNameWasChanged);
}

}  // namespace

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Works with a scripted platform SDK and a server link that starts down; the tests choose when
// connect brings it up, to see what becomes of an earlier sign-in.
class SaveDataSignInTest : public nettest::PlatformServiceTest {
 protected:
  void SetUp() override {
    PlatformServiceTest::SetUp();
    // The tutorial's own sign-in at its Show is refused, so the popup's button is the one that signs in.
    script().games = engine::SdkScript::SignIn::Refused;
    start("Tutorial", true);
    // Runs after start, so the sign-in made there still meets the refusal and the later taps find
    // the scripted users.
    scriptSignedInUsers();
    MM::UIManager().ShowPopup(UIKey::POPUP_SAVE_DATA);
  }
  void tap(const std::string& button) {
    ASSERT_EQ(UIInput::Tap("Canvas/savedatapopup/Panel_Cloud/Panel_Buttons/" + button), UIInputResult::Delivered);
    frames(0.1);
  }
  std::vector<std::string> links() const { return sentOfType(MsgType::C_PlatformIntegration_S); }
  void serverSays(MsgType type, const std::vector<std::string>& params) {
    link->Deliver(tolvex::NetMsg::PrepearePackage(type, params).data);
  }
};

// A sign-in made before the server link is up is linked once the link comes; the link confirmed marks it.
TEST_F(SaveDataSignInTest, ASignInIsLinkedOnceTheServerLinkIsUp) {
  tap("Button_GC_GPGacc");
  EXPECT_TRUE(engine::GamesPlatform::Current().IsSignedIn());
  // A second and a half passes with no server link; the waiting timer has to outlast it and send
  // its request once connect is done.
  frames(1.5);
  connect();
  const auto sent = links();
  ASSERT_THAT(sent, SizeIs(1));
  EXPECT_THAT(sent[0], HasSubstr("ANDROID\u25BCG-7"));
  frames(1.0);
  EXPECT_THAT(links(), SizeIs(1)) << "the timer stopped itself";

  // A link request did go out from this popup, so the same empty answer that showed nothing in
  // SaveDataPopUpTest now has a button to put its error on.
  serverSays(MsgType::S_ChangeDataByIntegration_C, {});
  frame();
  EXPECT_TRUE(root("savedatapopup")->FindChild("Panel_Cloud/Panel_Buttons/Button_GC_GPGacc/Text_GPGGCError")->ActiveSelf())
      << "the account is someone else's";
  // Instead of asking for a link again, this tap signs out, and it takes the old error text away
  // with it.
  tap("Button_GC_GPGacc");
  EXPECT_FALSE(root("savedatapopup")->FindChild("Panel_Cloud/Panel_Buttons/Button_GC_GPGacc/Text_GPGGCError")->ActiveSelf());
  EXPECT_FALSE(engine::GamesPlatform::Current().IsSignedIn()) << "a signed-in player's tap signs out";
}

// Closing the popup stops its waiting timers: no link request goes after it.
TEST_F(SaveDataSignInTest, NoLinkRequestGoesAfterThePopUpCloses) {
  tap("Button_Facebook");
  frames(1.0);
  MM::UIManager().HidePopup(UIKey::POPUP_SAVE_DATA);
  // In the test above connect alone was enough for the waiting request to leave, so an empty list
  // right after it shows that the hide ended the wait.
  connect();
  EXPECT_THAT(links(), IsEmpty());
}

}  // namespace
