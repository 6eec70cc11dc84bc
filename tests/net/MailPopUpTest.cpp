/*
 * Tests the mail popup's two forms, sign-up and login, with the server's side scripted by the
 * test: typed text decides whether OK can be tapped, a tap puts a request into sent(), and
 * serverSays feeds the answer back. The popup reacts as frames run, so the helpers run one after
 * each input, and an answer is given frames before its effect is checked. An accepted sign-up also
 * changes the save popup and the player record, which is why the sign-up tests that send open the
 * save popup first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetworkFixture.h"
#include "core/DebugManager.h"
#include "core/EnumeratorsUI.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/MailPopUp.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using engine::UIInput;
using engine::UIInputResult;
using tolvex::MM;
using tolvex::MailPopUp;
using MsgType = tolvex::NetMsg::MsgType;
using UIKey = tolvex::Enumerators::UIElementEnum;
using State = tolvex::Enumerators::ApplicationState;

// Paths are relative to the mailpopup object, and the prefix picks the panel, since both panels
// have fields of the same name.
const std::string kSignUp = "Panel_SignUp/";
const std::string kLogin = "Panel_Login/";

// The e-mail popup in the tutorial, over a link whose server end the test plays.
class MailPopUpTest : public nettest::NetworkTest {
 protected:
  void SetUp() override {
    NetworkTest::SetUp();
    MM::StateManager().ChangeApplicationState(State::STATE_TUTORIAL);
    handshake();
  }
  void open(bool signUp) {
    auto mail = MM::UIManager().GetUIClass<MailPopUp>(UIKey::POPUP_MAIL);
    ASSERT_NE(mail, nullptr);
    signUp ? mail->ShowForSignUp() : mail->ShowForLogin();
    MM::UIManager().ShowPopup(UIKey::POPUP_MAIL);
    frame();
  }
  static engine::GameObject* at(const std::string& path) { return root("mailpopup")->FindChild(path); }
  // Counts the parents too, so a line inside a hidden panel reads as not shown whatever its own
  // flag is.
  static bool shown(const std::string& path) { return at(path)->ActiveInHierarchy(); }
  static std::string text(const std::string& path) { return at(path)->GetComponent<engine::Text>()->GetText(); }
  static bool clickable(const std::string& path) { return at(path)->GetComponent<engine::Button>()->IsInteractable(); }
  void type(const std::string& field, const std::string& value) {
    ASSERT_EQ(UIInput::EnterText("Canvas/mailpopup/" + field, value), UIInputResult::Delivered) << field;
    frame();
  }
  void tap(const std::string& path) {
    ASSERT_EQ(UIInput::Tap("Canvas/mailpopup/" + path), UIInputResult::Delivered) << path;
    frame();
  }
  // Only fills the form, which must be open already; the caller taps OK itself, so it can check
  // what happens before and after.
  void signUp(const std::string& mail, const std::string& password) {
    type(kSignUp + "InputField_Email", mail);
    type(kSignUp + "InputField_ConfirmEmail", mail);
    type(kSignUp + "InputField_Password", password);
    type(kSignUp + "InputField_ConfirmPassword", password);
  }
  static const std::string& debugText() {
    // The cast is to a reference, so a debug manager of another type throws std::bad_cast and
    // cannot pass the log check unnoticed.
    return dynamic_cast<tolvex::DebugManager&>(MM::DebugManager()).DebugText();
  }
};

// The line speaks only once something typed is wrong; OK waits for a complete, matching, valid form.
TEST_F(MailPopUpTest, SignUpValidationSaysWrongOnlyOnceAFilledFieldIsWrong) {
  struct Case {
    const char *mail, *confirm, *pass, *confirmPass;
    bool lineShown, okClickable;
  };
  // An empty field counts as incomplete, not as wrong: a full address with an empty confirmation
  // shows no line, yet OK stays off. A half-typed "ann@" is wrong even when it stands in the
  // confirmation field alone. The last row differs only in letter case, pw against pW, and still
  // counts as a mismatch.
  const Case cases[] = {
      {"ann@example.com", "", "", "", false, false},
      {"", "", "pw1", "pw2", true, false},
      {"ann@example.com", "ann@example.org", "", "", true, false},
      {"not-a-mail", "", "", "", true, false},
      {"", "ann@", "", "", true, false},
      {"ann@example.com", "ann@example.com", "pw", "", false, false},
      {"ann@example.com", "ann@example.com", "pw", "pw", false, true},
      {"ann@example.com", "ann@example.com", "pw", "pW", true, false},
  };
  for (const Case& c : cases) {
    open(true);
    // All four fields are typed in every row, empty ones included, so nothing from the row before
    // can remain.
    type(kSignUp + "InputField_Email", c.mail);
    type(kSignUp + "InputField_ConfirmEmail", c.confirm);
    type(kSignUp + "InputField_Password", c.pass);
    type(kSignUp + "InputField_ConfirmPassword", c.confirmPass);
    const std::string row = std::string(c.mail) + " | " + c.confirm + " | " + c.pass + " | " + c.confirmPass;
    EXPECT_EQ(shown(kSignUp + "Text_WrongPass"), c.lineShown) << row;
    EXPECT_EQ(text(kSignUp + "Text_WrongPass"), MailPopUp::WrongEmailOrPassword) << row;
    EXPECT_EQ(clickable(kSignUp + "Button_Ok"), c.okClickable) << row;
  }
  EXPECT_FALSE(shown("Panel_Login"));
  // The last row left pw in the field, so its two letters show as two stars.
  EXPECT_EQ(at(kSignUp + "InputField_Password")->GetComponent<engine::InputField>()->DisplayText(), "**")
      << "passwords are masked";
}

// A refused address says so and keeps the popup; an accepted one marks the save popup's e-mail button in the
// tutorial and closes. The password goes only into the request: the record keeps the server's marker, the log
// nothing.
TEST_F(MailPopUpTest, SignUpSendsTheAccountAndMarksTheSavePopUpOnceAccepted) {
  // Shown first so that its e-mail button, checked at the end, is there when the sign-up is
  // accepted.
  MM::UIManager().ShowPopup(UIKey::POPUP_SAVE_DATA);
  open(true);
  signUp("ann@example.com", "pw-s3cret");
  tap(kSignUp + "Button_Ok");
  EXPECT_THAT(sent(), ElementsAre(tolvex::NetMsg::MessageText(MsgType::C_SetEmailAndPass_S,
                                                               {"P-123", "ann@example.com", "pw-s3cret"})));
  EXPECT_TRUE(waitShown());

  serverSays(MsgType::S_SetEmailAndPassResult_C, {"False", "ann@example.com", ""});
  frames(0.6);
  EXPECT_FALSE(waitShown());
  ASSERT_TRUE(root("mailpopup")->ActiveSelf());
  EXPECT_TRUE(shown(kSignUp + "Text_WrongPass"));
  EXPECT_EQ(text(kSignUp + "Text_WrongPass"), MailPopUp::EmailAlreadyRegistered);
  EXPECT_EQ(at(kSignUp + "InputField_Email")->GetComponent<engine::InputField>()->GetText(), "ann@example.com");

  // The form keeps its values after the refusal, so a second tap can send the request again
  // without any typing.
  tap(kSignUp + "Button_Ok");
  serverSays(MsgType::S_SetEmailAndPassResult_C, {"True", "ann@example.com", "set"});
  frame();
  EXPECT_FALSE(root("mailpopup")->ActiveSelf());
  engine::GameObject* save = root("savedatapopup");
  EXPECT_TRUE(save->FindChild("Panel_Cloud/Panel_Buttons/Button_Email/Image_MailSuccess")->ActiveInHierarchy());
  // With no listeners left, tapping the button cannot start a second sign-up.
  EXPECT_EQ(save->FindChild("Panel_Cloud/Panel_Buttons/Button_Email")->GetComponent<engine::Button>()->onClick.ListenerCount(),
            0u);
  EXPECT_EQ(save->FindChild("Panel_Cloud/Button_Skip/Text")->GetComponent<engine::Text>()->GetText(), "DONE");
  EXPECT_EQ(MM::PlayerManager().Player()->mail, "ann@example.com");
  // The third value of the accepting answer becomes the password in the record; the typed one does
  // not get there.
  EXPECT_EQ(MM::PlayerManager().Player()->password, "set");
  EXPECT_THAT(debugText(), Not(HasSubstr("pw-s3cret")));
}

// Without a server nothing can be stored, so the popup says it needs a connection instead of a success.
TEST_F(MailPopUpTest, OfflineSignUpAndLoginSayTheyNeedAConnection) {
  // Turned off only after SetUp has finished the handshake, so the earlier connection must not
  // count.
  tolvex::GameSettings::Current().isUseServer = false;
  MM::UIManager().ShowPopup(UIKey::POPUP_SAVE_DATA);
  open(true);
  signUp("ann@example.com", "pw");
  tap(kSignUp + "Button_Ok");
  EXPECT_TRUE(root("mailpopup")->ActiveSelf());
  EXPECT_TRUE(shown(kSignUp + "Text_WrongPass"));
  EXPECT_EQ(text(kSignUp + "Text_WrongPass"), MailPopUp::NeedsConnection);
  EXPECT_FALSE(root("savedatapopup")->FindChild("Panel_Cloud/Panel_Buttons/Button_Email/Image_MailSuccess")->ActiveSelf());
  // An absent mail and an empty one both count as nothing stored.
  EXPECT_EQ(MM::PlayerManager().Player()->mail.value_or(""), "");

  MM::UIManager().HidePopup(UIKey::POPUP_MAIL);
  open(false);
  type(kLogin + "InputField_Email", "ann@example.com");
  type(kLogin + "InputField_Password", "pw");
  tap(kLogin + "Button_Ok");
  EXPECT_TRUE(shown(kLogin + "Text_WrongEmailOrPass"));
  EXPECT_EQ(text(kLogin + "Text_WrongEmailOrPass"), MailPopUp::NeedsConnection);
  // Covers both attempts: neither the sign-up nor the login put a request on the link.
  EXPECT_THAT(sent(), IsEmpty());
}

// Login needs a valid address and a password; a refusal shows the error line and keeps what was typed.
TEST_F(MailPopUpTest, LoginNeedsAValidMailAndAPasswordAndShowsARefusal) {
  open(false);
  EXPECT_FALSE(shown("Panel_SignUp"));
  type(kLogin + "InputField_Email", "ann@example");
  type(kLogin + "InputField_Password", "pw");
  // The password is already typed, so it is the address that keeps OK off: "ann@example" has no
  // dot after the @.
  EXPECT_FALSE(clickable(kLogin + "Button_Ok"));
  type(kLogin + "InputField_Email", "ann@example.com");
  EXPECT_TRUE(clickable(kLogin + "Button_Ok"));
  type(kLogin + "InputField_Password", "");
  EXPECT_FALSE(clickable(kLogin + "Button_Ok"));
  type(kLogin + "InputField_Password", "pw");

  tap(kLogin + "Button_Ok");
  EXPECT_THAT(sent(), ElementsAre(tolvex::NetMsg::MessageText(MsgType::C_LoginByEmail_S, {"ann@example.com", "pw"})));
  serverSays(MsgType::S_LogInByEmailResult_C, {"False"});
  frame();
  EXPECT_TRUE(shown(kLogin + "Text_WrongEmailOrPass"));
  EXPECT_EQ(at(kLogin + "InputField_Password")->GetComponent<engine::InputField>()->GetText(), "pw");
  type(kLogin + "InputField_Password", "pw2");
  EXPECT_FALSE(shown(kLogin + "Text_WrongEmailOrPass")) << "a new edit hides it";

  tap(kLogin + "Button_Close");
  EXPECT_FALSE(root("mailpopup")->ActiveSelf());
  open(false);
  EXPECT_EQ(at(kLogin + "InputField_Email")->GetComponent<engine::InputField>()->GetText(), "") << "shown empty";
  // A tap on the background closes the popup just as the close button does, and neither leaves the
  // tutorial.
  tap("Image_BackFade");
  EXPECT_FALSE(root("mailpopup")->ActiveSelf());
  EXPECT_EQ(MM::StateManager().AppState(), State::STATE_TUTORIAL);
}

}  // namespace
