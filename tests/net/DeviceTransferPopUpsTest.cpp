/*
 * Tests how a player's account is restored or linked, by signing in or by a code passed between
 * two devices. The application state decides the direction: in the tutorial a sign-in logs in to
 * an existing account, in the main menu it links the current one. One fixture scripts the sign-in
 * results and lets each test choose when the link comes up, because a login may have to wait for
 * it. The other starts with the link up and plays the server's answers around the code popup,
 * whose countdowns advance on frame time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformServiceFixture.h"
#include "core/EnumeratorsUI.h"
#include "core/IDataManager.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"
#include "core/StorageData.h"
#include "engine/ObjectPath.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/CodePopUp.h"
#include "net/RetrieveDataPopUp.h"
#include "platform/SocialSdk.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using engine::UIInput;
using engine::UIInputResult;
using tolvex::MM;
using tolvex::RetrieveDataPopUp;
using MsgType = tolvex::NetMsg::MsgType;
using UIKey = tolvex::Enumerators::UIElementEnum;
using State = tolvex::Enumerators::ApplicationState;
using SignIn = engine::SdkScript::SignIn;

// Strings at namespace scope are initialised in the order they are written, so this one has to
// stay above kButtons, which is built from it.
const std::string kRetrieve = "Canvas/retrievedatapopup/Panel_Cloud/";
const std::string kButtons = kRetrieve + "Panel_Buttons/";
const std::string kCode = "Canvas/codepopup/";

// The account and device-transfer popups with the sign-in stand-ins scripted and a server end the test plays.
class DeviceTransferPopUpTest : public nettest::PlatformServiceTest {
 protected:
  void SetUp() override {
    PlatformServiceTest::SetUp();
    // Gives the sign-ins their users: the messages checked below carry G-7 for the games account
    // and fb-1 for the social one.
    scriptSignedInUsers();
  }
  // Starts the game with a server configured but leaves the link down; a test calls connect() at
  // the point where it wants waiting logins to go out.
  void open(const std::string& scene) {
    start(scene, true);
    MM::DataManager().StorageData().uniqID = "P-123";
    MM::UIManager().ShowPopup(UIKey::POPUP_RETRIEVE_DATA);
  }
  void tap(const std::string& path) {
    ASSERT_EQ(UIInput::Tap(path), UIInputResult::Delivered) << path;
    frames(0.1);
  }
  // The path must name an existing object, as the result is dereferenced directly.
  static engine::GameObject& at(const std::string& path) { return *engine::FindObjectByPath(path); }
  // Looks at the whole hierarchy, so a button under a hidden panel counts as not shown. The popup
  // roots are checked with ActiveSelf instead.
  static bool shown(const std::string& path) { return at(path).ActiveInHierarchy(); }
  static const engine::Text& text(const std::string& path) { return *at(path).GetComponent<engine::Text>(); }
};

TEST_F(DeviceTransferPopUpTest, InTheTutorialItOffersEveryWayToRestoreTheAccount) {
  open("Tutorial");
  EXPECT_EQ(text(kRetrieve + "Text_Label").GetText(), "RESTORE YOUR GAME");
  EXPECT_TRUE(shown(kButtons + "Button_Facebook"));
  EXPECT_FALSE(shown(kButtons + "Button_GC_GPGacc/Image_GC"));
  EXPECT_EQ(text(kButtons + "Button_GC_GPGacc/Text_Description").GetText(), RetrieveDataPopUp::AccSaveData);
  EXPECT_EQ(text(kButtons + "Button_Facebook/Text_Description").GetText(), RetrieveDataPopUp::FbSaveData);
  EXPECT_EQ(text(kButtons + "Button_Email/Text_Description").GetText(), RetrieveDataPopUp::EmailLogin);
}

TEST_F(DeviceTransferPopUpTest, InTheMainMenuItLinksThisDeviceAndSaysWhatIsLinkedAlready) {
  // Uses start and not open, because the popup may only be shown once a case has filled in the
  // account it describes.
  start("MainMenu", true);
  struct Case {
    const char* androidID;
    const char* mail;
    const char* accLine;
    engine::Color accColor;
    bool emailShown;
    const char* emailLine;
  };
  // The first account has nothing linked, the second has both. In the second the e-mail button is
  // hidden, yet its text still changes to the login line.
  const std::vector<Case> cases = {
      {"", "", RetrieveDataPopUp::LinkViaAcc, engine::Color::White(), true, RetrieveDataPopUp::EmailSignUp},
      {"G-7", "ann@example.org", RetrieveDataPopUp::AlreadyLinked, engine::Color::Green(), false,
       RetrieveDataPopUp::EmailLogin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.androidID);
    player()->androidID = c.androidID;
    player()->mail = c.mail;
    // The password goes with the mail: an empty mail starts with the terminating zero, so that
    // case gets no password either.
    player()->password = *c.mail ? "set" : "";
    // The second case shows the popup again without hiding it first, so showing must refresh every
    // line and colour from the player.
    MM::UIManager().ShowPopup(UIKey::POPUP_RETRIEVE_DATA);
    EXPECT_EQ(text(kRetrieve + "Text_Label").GetText(), "LINK DEVICE");
    EXPECT_FALSE(shown(kButtons + "Button_Facebook"));
    EXPECT_EQ(text(kButtons + "Button_GC_GPGacc/Text_Description").GetText(), c.accLine);
    EXPECT_EQ(text(kButtons + "Button_GC_GPGacc/Text_Description").GetColor(), c.accColor);
    EXPECT_EQ(shown(kButtons + "Button_Email"), c.emailShown);
    EXPECT_EQ(text(kButtons + "Button_Email/Text_Description").GetText(), c.emailLine);
  }
}

// Each restore by a sign-in waits for the server link and then logs in once.
TEST_F(DeviceTransferPopUpTest, ASignInInTheTutorialLogsInOnceTheLinkIsUp) {
  open("Tutorial");
  tap(kButtons + "Button_GC_GPGacc");
  // The sign-in has succeeded but there is no link, so the login is held back behind the wait
  // popup.
  frames(0.5);
  EXPECT_TRUE(root("waitpopup")->ActiveSelf());
  connect();
  tap(kButtons + "Button_Facebook");
  // Long enough for both the login held since before the connection and the one just asked for.
  // They are compared in the order of the taps.
  frames(1.0);
  const auto logins = sentOfType(MsgType::C_LogInUid_S);
  ASSERT_THAT(logins, SizeIs(2));
  // The games login carries the stored id in its first field and the games id in its third. The
  // social login leaves the first field empty and puts its own id in the second.
  EXPECT_THAT(logins[0], HasSubstr("\u25B2P-123\u25BC\u25BCG-7\u25BC"));
  EXPECT_THAT(logins[1], HasSubstr("\u25B2\u25BCfb-1\u25BC\u25BC"));
  frames(1.0);
  EXPECT_THAT(sentOfType(MsgType::C_LogInUid_S), SizeIs(2)) << "the timers stopped themselves";
}

// A social sign-in that never answers keeps the popup up against other hides, but the player can still close it,
// and closing drops what it waited to send: no login goes after the close.
TEST_F(DeviceTransferPopUpTest, ThePlayerCanCloseAPopUpWaitingForASignInAndNothingIsSentAfter) {
  script().social = SignIn::Never;
  open("Tutorial");
  tap(kButtons + "Button_Facebook");
  auto popup = MM::UIManager().GetUIClass<RetrieveDataPopUp>(UIKey::POPUP_RETRIEVE_DATA);
  EXPECT_FALSE(popup->isCanExit);
  // A hide from elsewhere is refused while the sign-in is pending, whereas the close button gets
  // through.
  MM::UIManager().HidePopup(UIKey::POPUP_RETRIEVE_DATA);
  EXPECT_TRUE(root("retrievedatapopup")->ActiveSelf()) << "only the player's close leaves during a sign-in";
  tap(kRetrieve + "Button_Close");
  EXPECT_FALSE(root("retrievedatapopup")->ActiveSelf());

  // A games-platform sign-in that came before the link: closed before it could be sent.
  MM::UIManager().ShowPopup(UIKey::POPUP_RETRIEVE_DATA);
  tap(kButtons + "Button_GC_GPGacc");
  // This sign-in does answer, unlike the social one, so what is pending now is a login waiting for
  // the link.
  frames(0.5);
  ASSERT_TRUE(root("waitpopup")->ActiveSelf());
  // Tapping the faded background is a second way for the player to close, and it must drop the
  // pending login just as the button does.
  tap("Canvas/retrievedatapopup/Image_BackFade");
  EXPECT_FALSE(root("retrievedatapopup")->ActiveSelf());
  frames(1.0);
  EXPECT_FALSE(root("waitpopup")->ActiveSelf()) << "nothing is awaited any more";
  // The link comes up only after the close, which is the moment a login left waiting would be
  // sent.
  connect();
  EXPECT_THAT(sentOfType(MsgType::C_LogInUid_S), IsEmpty());
}

TEST_F(DeviceTransferPopUpTest, InTheMainMenuASignInLinksTheAccountUnlessItIsLinkedAlready) {
  start("MainMenu", true);
  connect();
  MM::UIManager().ShowPopup(UIKey::POPUP_RETRIEVE_DATA);
  tap(kButtons + "Button_GC_GPGacc");
  frames(0.5);
  const auto links = sentOfType(MsgType::C_PlatformIntegration_S);
  ASSERT_THAT(links, SizeIs(1));
  EXPECT_THAT(links[0], HasSubstr("ANDROID\u25BCG-7"));
  // The test plays no answer to the link message, so the open popup turns its line green from the
  // client's side alone.
  EXPECT_EQ(text(kButtons + "Button_GC_GPGacc/Text_Description").GetText(), "ALREADY LINKED");
  EXPECT_EQ(text(kButtons + "Button_GC_GPGacc/Text_Description").GetColor(), engine::Color::Green());

  // Signed out but with the games id on the player, the next tap has to sign in again and then
  // find nothing left to link.
  engine::GamesPlatform::Current().SignOut();
  player()->androidID = "G-7";
  tap(kButtons + "Button_GC_GPGacc");
  frames(0.5);
  EXPECT_TRUE(engine::GamesPlatform::Current().IsSignedIn());
  EXPECT_THAT(sentOfType(MsgType::C_PlatformIntegration_S), SizeIs(1)) << "a linked account signs in only";
  EXPECT_THAT(sentOfType(MsgType::C_LogInUid_S), IsEmpty());
}

TEST_F(DeviceTransferPopUpTest, ClosingInTheTutorialAfterTheNameWasSetOffersTheEMailSignUp) {
  open("Tutorial");
  // The name decides what closing does: while it is empty the popup just goes away, and once it is
  // "Ann" the mail popup follows.
  player()->name = "";
  tap(kRetrieve + "Button_Close");
  EXPECT_FALSE(root("mailpopup")->ActiveSelf());
  MM::UIManager().ShowPopup(UIKey::POPUP_RETRIEVE_DATA);
  player()->name = "Ann";
  tap(kRetrieve + "Button_Close");
  EXPECT_FALSE(root("retrievedatapopup")->ActiveSelf());
  EXPECT_TRUE(root("mailpopup")->ActiveSelf());
}

// The code popup over a server end the test plays, reached from the retrieve-data popup of the scene's state.
class CodePopUpTest : public nettest::NetworkTest {
 protected:
  // The state must be entered before the popup is shown, since the popup goes by it: the code
  // button leads to a choice of devices in the main menu, but straight to code entry in
  // NewDeviceTest.
  void SetUp() override {
    NetworkTest::SetUp();
    MM::StateManager().Load(false);
    MM::StateManager().ChangeApplicationState(sceneState());
    handshake();
    MM::UIManager().ShowPopup(UIKey::POPUP_RETRIEVE_DATA);
  }
  // Runs a single frame, not a stretch of time, so taps hardly disturb the countdowns that are
  // compared to the second.
  void tap(const std::string& path) {
    ASSERT_EQ(UIInput::Tap(path), UIInputResult::Delivered) << path;
    frame();
  }
  std::vector<std::string> sentOf(MsgType type) const {
    // The separator belongs to the mark so that one message number can't match a longer one: 5
    // with its separator is no prefix of a line starting with 52.
    const std::string mark = std::to_string(static_cast<int>(type)) + "\u25B2";
    std::vector<std::string> found;
    for (const auto& line : sent())
      if (line.rfind(mark, 0) == 0) found.push_back(line);
    return found;
  }
  static engine::GameObject& at(const std::string& path) { return *engine::FindObjectByPath(path); }
  static bool shown(const std::string& path) { return at(path).ActiveInHierarchy(); }
  static const engine::Text& text(const std::string& path) { return *at(path).GetComponent<engine::Text>(); }
  static engine::InputField& codeField() { return *at(kCode + "Panel_New/InputField_Code").GetComponent<engine::InputField>(); }
  static bool newDoneClickable() { return at(kCode + "Panel_New/Button_Done").GetComponent<engine::Button>()->Interactable(); }
  void type(const std::string& code) {
    ASSERT_EQ(UIInput::EnterText(kCode + "Panel_New/InputField_Code", code), UIInputResult::Delivered);
    frame();
  }
  // Seconds of the countdowns, on frame time.
  void seconds(int count) {
    // Four frames of 0.25 s make a second, so seconds(10) runs 40 frames. A quarter is exact in
    // binary, so the steps add up without rounding error.
    for (int i = 0; i < count * 4; ++i) frame(0.25);
  }
};

// Entering the main menu is the only difference, and it puts the choice between old and new device
// in front of the code popup.
class OldDeviceTest : public CodePopUpTest {
 protected:
  std::string sceneName() const override { return "MainMenu"; }
  State sceneState() const override { return State::STATE_MAIN_MENU; }
};

using NewDeviceTest = CodePopUpTest;

// The old device asks for a code and shows it while its countdown runs; the countdown starts with the code.
TEST_F(OldDeviceTest, TheOldDeviceShowsTheServersCodeForNinetySeconds) {
  tap(kButtons + "Button_LinkCode");
  ASSERT_TRUE(root("newolddevicepopup")->ActiveSelf());
  tap("Canvas/newolddevicepopup/Button_OldDevice");
  EXPECT_FALSE(root("newolddevicepopup")->ActiveSelf());
  EXPECT_TRUE(shown(kCode + "Panel_Old"));
  EXPECT_FALSE(shown(kCode + "Panel_New"));
  EXPECT_THAT(sentOf(MsgType::C_GenerateLinkCode_S), SizeIs(1));
  // Three seconds pass before the code arrives, and the timer must still read 90 afterwards:
  // waiting for the server costs the player no time.
  seconds(3);
  serverSays(MsgType::S_CodeWasGenerated_C, {"AB3DEFGH7K"});
  frame();
  EXPECT_EQ(text(kCode + "Panel_Old/Image_TextBack/Text_Code").GetText(), "AB3DEFGH7K");
  EXPECT_EQ(text(kCode + "Panel_Old/Text_Timer").GetText(), "90");
  seconds(10);
  EXPECT_EQ(text(kCode + "Panel_Old/Text_Timer").GetText(), "80");

  // Shown again: a new code, whose answer replaces the old text and starts one countdown afresh.
  MM::UIManager().ShowPopup(UIKey::POPUP_CODE);
  EXPECT_THAT(sentOf(MsgType::C_GenerateLinkCode_S), SizeIs(2));
  serverSays(MsgType::S_CodeWasGenerated_C, {"ZZ3DEFGH7K"});
  frame();
  EXPECT_EQ(text(kCode + "Panel_Old/Image_TextBack/Text_Code").GetText(), "ZZ3DEFGH7K");
  // One second tells the cases apart: 89 means a single fresh countdown, 79 would be the old one
  // going on, and 88 two of them ticking together.
  seconds(1);
  EXPECT_EQ(text(kCode + "Panel_Old/Text_Timer").GetText(), "89");
  seconds(89);
  EXPECT_FALSE(root("codepopup")->ActiveSelf()) << "the time is up";
  // The time is back at its full value once the popup has closed, ready for the next showing.
  EXPECT_EQ(MM::UIManager().GetUIClass<tolvex::CodePopUp>(UIKey::POPUP_CODE)->TimerTime(), 90);
}

// The new device sends exactly ten characters as typed; a wrong code says so, the account's data ends in the menu.
TEST_F(NewDeviceTest, TheNewDeviceSendsTenCharactersAndHearsOfAWrongCode) {
  tap(kButtons + "Button_LinkCode");
  EXPECT_TRUE(root("retrievedatapopup")->ActiveSelf()) << "it stays underneath";
  EXPECT_TRUE(shown(kCode + "Panel_New"));
  EXPECT_EQ(text(kCode + "Panel_New/Text_Timer").GetText(), "90");
  EXPECT_FALSE(newDoneClickable());
  // Nine, eleven and ten characters: one too few, one too many, and the length that enables the
  // button.
  for (const std::string code : {"ab3defgh7", "ab3defgh7k1", "ab3defgh7k"}) {
    SCOPED_TRACE(code);
    type(code);
    EXPECT_EQ(newDoneClickable(), code.size() == 10);
    // Taps directly and ignores the result, because the fixture's tap would fail the test for the
    // two codes whose button is disabled.
    UIInput::Tap(kCode + "Panel_New/Button_Done");
    frame();
  }
  const auto sent = sentOf(MsgType::C_SendCodeForLink_S);
  ASSERT_THAT(sent, SizeIs(1));
  EXPECT_THAT(sent[0], HasSubstr("\u25B2ab3defgh7k")) << "as typed";

  serverSays(MsgType::S_SendWrongCode_C, {});
  frame();
  // The notice is written into the input field itself, where it takes the place of the code. The
  // button stays clickable, but tapping it must not send the notice as if it were a code.
  EXPECT_EQ(codeField().GetText(), "You entered wrong code");
  EXPECT_TRUE(newDoneClickable());
  tap(kCode + "Panel_New/Button_Done");
  EXPECT_THAT(sentOf(MsgType::C_SendCodeForLink_S), SizeIs(1)) << "no code to send";

  // No generated code arrives on this side, so the countdown runs from the opening of the popup;
  // its end closes the popup and empties the field.
  seconds(90);
  EXPECT_FALSE(root("codepopup")->ActiveSelf()) << "the time is up";
  EXPECT_EQ(codeField().GetText(), "");
  tap(kButtons + "Button_LinkCode");
  EXPECT_EQ(text(kCode + "Panel_New/Text_Timer").GetText(), "90");

  // A copy of the current player that differs in its id, so finding P-999 in storage afterwards
  // proves that the received block was taken over.
  tolvex::Player other = *MM::PlayerManager().Player();
  other.uniqID = "P-999";
  serverSays(MsgType::S_SendDataForNewDevice_C, blockFor("P-999", other));
  frame();
  EXPECT_EQ(MM::StateManager().AppState(), State::STATE_MAIN_MENU);
  EXPECT_EQ(MM::DataManager().StorageData().uniqID, "P-999");
  // The tutorial has to be marked complete along with the new id, since this device received the
  // account while it had not finished the tutorial itself.
  EXPECT_TRUE(MM::DataManager().StorageData().isTutorComplete);
}

}  // namespace
