/*
 * Lets the player log in by e-mail or register an address, on two panels of one popup.
 * ShowForLogin() and ShowForSignUp() pick the panel, while Show() resets both and subscribes to
 * the server's answers. An end of edit looks at the whole form again and decides whether its OK
 * button can be pressed; OK then sends the request, and the answer comes back as an event. The
 * sign-up answer closes the popup or shows a message, whereas for the login only a refusal is
 * handled here.
 */
#include "net/MailPopUp.h"

#include <memory>

#include "core/EnumeratorsUI.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/Main.h"
#include "core/UILookup.h"
#include "core/UIObjectMissing.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "net/SaveDataPopUp.h"
#include "player/Player.h"

namespace tolvex {

namespace {

void click() { MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press); }

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void interactable(const engine::Ref<engine::Button>& button, bool on) {
  if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

}  // namespace

void MailPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("MailPopUp", false);
  // The popup is required: without it Init() ends here, so the lookups below can dereference it.
  if (popup == nullptr) throw UIObjectMissing("MailPopUp");
  _popup = popup;
  _panelLogin = &UILookup::Child(*popup, "Panel_Login");
  _panelSignUp = &UILookup::Child(*popup, "Panel_SignUp");
  const auto input = [popup](const char* path) { return &UILookup::Widget<engine::InputField>(*popup, path); };
  _inputMailSignUp = input("Panel_SignUp/InputField_Email");
  _inputConfirmMailSignUp = input("Panel_SignUp/InputField_ConfirmEmail");
  _inputPassSignUp = input("Panel_SignUp/InputField_Password");
  _inputConfirmPassSignUp = input("Panel_SignUp/InputField_ConfirmPassword");
  _inputMailLogin = input("Panel_Login/InputField_Email");
  _inputPassLogin = input("Panel_Login/InputField_Password");
  _buttonOkSignUp = &UILookup::Widget<engine::Button>(*popup, "Panel_SignUp/Button_Ok");
  _buttonOkLogin = &UILookup::Widget<engine::Button>(*popup, "Panel_Login/Button_Ok");
  _textWrongSignUp = &UILookup::Widget<engine::Text>(*popup, "Panel_SignUp/Text_WrongPass");
  _textWrongLogin = &UILookup::Widget<engine::Text>(*popup, "Panel_Login/Text_WrongEmailOrPass");
  // The scene's own wording is kept because line() may later overwrite it with NeedsConnection;
  // Show(), the edit handler and the refusal put it back.
  _wrongLoginText = _textWrongLogin->GetText();

  // One delegate serves the fade and both login buttons, so a tap on the fade closes the popup
  // from the sign-up panel too.
  const engine::Delegate<> closeLogin = WeakTap(this, &MailPopUp::OnClickButtonCloseLogin, "closeLogin");
  SetFadeTrigger(closeLogin);
  UILookup::Widget<engine::Button>(*popup, "Panel_Login/Button_Close").onClick.AddListener(closeLogin);
  UILookup::Widget<engine::Button>(*popup, "Panel_Login/Button_Back").onClick.AddListener(closeLogin);
  UILookup::Widget<engine::Button>(*popup, "Panel_SignUp/Button_Back")
      .onClick.AddListener(WeakTap(this, &MailPopUp::OnClickButtonBackSignUp, "backSignUp"));
  _buttonOkLogin->onClick.AddListener(WeakTap(this, &MailPopUp::OnClickButtonOkLogin, "okLogin"));
  _buttonOkSignUp->onClick.AddListener(WeakTap(this, &MailPopUp::OnClickButtonOkSignUp, "okSignUp"));
  for (const auto& field : {_inputMailSignUp, _inputConfirmMailSignUp, _inputPassSignUp, _inputConfirmPassSignUp})
    field->onEndEdit.AddListener(WeakTap(this, &MailPopUp::OnEndEditMailSignUpFields, "editSignUp"));
  for (const auto& field : {_inputMailLogin, _inputPassLogin})
    field->onEndEdit.AddListener(WeakTap(this, &MailPopUp::OnEndEditLoginEmailAndPass, "editLogin"));
  Hide();
}

void MailPopUp::Show() {
  INetworkManager& network = MM::NetworkManager();
  _subs.Add(network.Event_SetNameAndPassResult(),
            ClientNetworkDataEvent::Handler(this, &MailPopUp::OnEvent_SetNameAndPassResult));
  _subs.Add(network.Event_LoggedByEmailFalse(),
            ClientNetworkEvent::Handler(this, &MailPopUp::OnEvent_LoggedByEmailFalse));
  for (const auto& field : {_inputMailSignUp, _inputConfirmMailSignUp, _inputPassSignUp, _inputConfirmPassSignUp,
                            _inputMailLogin, _inputPassLogin})
    if (engine::InputField* f = field.Get()) f->SetTextWithoutNotify("");
  // The fields were emptied without notifying, so the buttons cannot count on the edit handlers
  // and are switched off by hand.
  interactable(_buttonOkLogin, false);
  interactable(_buttonOkSignUp, false);
  line(_textWrongLogin, &_wrongLoginText, false);
  line(_textWrongSignUp, nullptr, false);
  setActive(_popup, true);
}

void MailPopUp::Hide() {
  setActive(_popup, false);
  // An answer that comes after the popup is hidden is therefore not handled; the next Show()
  // subscribes afresh.
  _subs.Clear();
}

void MailPopUp::Dispose() { _subs.Clear(); }

void MailPopUp::ShowForSignUp() {
  setActive(_panelSignUp, true);
  setActive(_panelLogin, false);
}

void MailPopUp::ShowForLogin() {
  setActive(_panelLogin, true);
  setActive(_panelSignUp, false);
}

std::string MailPopUp::textOf(const engine::Ref<engine::InputField>& field) {
  const engine::InputField* f = field.Get();
  return f != nullptr ? f->GetText() : std::string();
}

// A null message keeps the wording and changes only whether the line is seen.
void MailPopUp::line(const engine::Ref<engine::Text>& text, const std::string* message, bool shown) {
  engine::Text* t = text.Get();
  if (t == nullptr) return;
  if (message != nullptr) t->SetText(*message);
  t->gameObject().SetActive(shown);
}

void MailPopUp::OnEndEditLoginEmailAndPass(const std::string&) {
  line(_textWrongLogin, &_wrongLoginText, false);
  const std::string mail = textOf(_inputMailLogin);
  interactable(_buttonOkLogin, !mail.empty() && !textOf(_inputPassLogin).empty() && Utilites::IsValidEmail(mail));
}

void MailPopUp::OnEndEditMailSignUpFields(const std::string&) {
  static const std::string kWrong = WrongEmailOrPassword;
  // The wording is set while the line is hidden, since EmailAlreadyRegistered or NeedsConnection
  // may still stand in it from the last try. The last step then only has to show it.
  line(_textWrongSignUp, &kWrong, false);
  // Off by default, so only the complete and matching case below turns it on.
  interactable(_buttonOkSignUp, false);
  const std::string mail = textOf(_inputMailSignUp), confirmMail = textOf(_inputConfirmMailSignUp);
  const std::string pass = textOf(_inputPassSignUp), confirmPass = textOf(_inputConfirmPassSignUp);
  // An empty address is not bad, so an untouched field raises no complaint. With password abc and
  // an empty confirmation the passwords show nothing; with abd as the confirmation the line
  // appears.
  const auto badMail = [](const std::string& m) { return !m.empty() && !Utilites::IsValidEmail(m); };
  const bool complete = !mail.empty() && !confirmMail.empty() && !pass.empty() && !confirmPass.empty();
  if (complete && mail == confirmMail && pass == confirmPass && !badMail(mail) && !badMail(confirmMail)) {
    interactable(_buttonOkSignUp, true);
    return;
  }
  // An incomplete form says nothing until something typed in it is wrong.
  const bool wrong = badMail(mail) || badMail(confirmMail) ||
                     (!mail.empty() && !confirmMail.empty() && mail != confirmMail) ||
                     (!pass.empty() && !confirmPass.empty() && pass != confirmPass);
  if (wrong) line(_textWrongSignUp, nullptr, true);
}

void MailPopUp::OnClickButtonOkLogin() {
  click();
  // Whether the server is in use is asked at the tap, not at Show(); if it is not, the tap ends in
  // a message and no request.
  if (!Main::IsUseSever()) {
    static const std::string kNeeds = NeedsConnection;
    line(_textWrongLogin, &kNeeds, true);
    return;
  }
  MM::NetworkManager().Request_LoginByEmail(true, std::vector<std::string>{textOf(_inputMailLogin), textOf(_inputPassLogin)});
}

void MailPopUp::OnClickButtonOkSignUp() {
  click();
  if (!Main::IsUseSever()) {
    static const std::string kNeeds = NeedsConnection;
    line(_textWrongSignUp, &kNeeds, true);
    return;
  }
  // Without a player or an id an empty text goes out in its place, so the address and the password
  // stay second and third in the list.
  const auto player = MM::PlayerManager().Player();
  MM::NetworkManager().Request_SetMailAndPass(
      true, std::vector<std::string>{player ? player->uniqID.value_or("") : "", textOf(_inputMailSignUp),
                                     textOf(_inputPassSignUp)});
}

void MailPopUp::OnEvent_SetNameAndPassResult(const std::vector<std::any>& parameters) {
  const bool* ok = parameters.empty() ? nullptr : std::any_cast<bool>(&parameters[0]);
  // Everything but a true is taken as a refusal: an empty list, a value of another type, or false.
  if (ok == nullptr || !*ok) {
    static const std::string kRegistered = EmailAlreadyRegistered;
    line(_textWrongSignUp, &kRegistered, true);
    return;
  }
  if (MM::StateManager().AppState() == Enumerators::ApplicationState::STATE_TUTORIAL) markSaveDataPopUp();
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_MAIL);
}

// In the tutorial the registration also completes the save popup: its mark is lit, its e-mail
// button loses its listeners so that further taps no longer reach them, and Done() is called. A
// missing mark or button is passed over and Done() still runs.
void MailPopUp::markSaveDataPopUp() {
  auto save = MM::UIManager().GetUIClass<SaveDataPopUp>(Enumerators::UIElementEnum::POPUP_SAVE_DATA);
  if (save == nullptr) return;
  if (engine::GameObject* mark = save->imageMailSuccess.Get()) mark->SetActive(true);
  if (engine::Button* button = save->buttonEmail.Get()) button->onClick.RemoveAllListeners();
  save->Done();
}

// The wording is set again because NeedsConnection may have replaced it.
void MailPopUp::OnEvent_LoggedByEmailFalse() { line(_textWrongLogin, &_wrongLoginText, true); }

void MailPopUp::OnClickButtonCloseLogin() {
  click();
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_MAIL);
}

void MailPopUp::OnClickButtonBackSignUp() {
  click();
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_MAIL);
}

}  // namespace tolvex
