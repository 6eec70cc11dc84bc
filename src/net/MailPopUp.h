#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/CloseOnFade.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace tolvex {

// The e-mail popup: sign-up attaches an e-mail address and a password to the current account, login brings the
// account of an address onto this device. The caller picks the panel, then shows the popup. Passwords are masked
// in their fields and go nowhere but the request.
class MailPopUp : public CloseOnFade, public UIElement {
 public:
  static constexpr const char* WrongEmailOrPassword = "WRONG EMAIL OR PASSWORD";
  static constexpr const char* EmailAlreadyRegistered = "EMAIL ALREADY REGISTERED";
  // Without a server nothing could be stored, so nothing is said to have been.
  static constexpr const char* NeedsConnection = "THIS NEEDS A CONNECTION TO THE SERVER";

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override;

  void ShowForSignUp();
  void ShowForLogin();

  void OnEvent_SetNameAndPassResult(const std::vector<std::any>& parameters);
  void OnEvent_LoggedByEmailFalse();
  void OnEndEditLoginEmailAndPass(const std::string& text);
  void OnEndEditMailSignUpFields(const std::string& text);
  void OnClickButtonOkLogin();
  void OnClickButtonOkSignUp();
  void OnClickButtonCloseLogin();
  void OnClickButtonBackSignUp();

 private:
  static std::string textOf(const engine::Ref<engine::InputField>& field);
  void line(const engine::Ref<engine::Text>& text, const std::string* message, bool shown);
  void markSaveDataPopUp();

  engine::Ref<engine::GameObject> _panelLogin, _panelSignUp;
  engine::Ref<engine::InputField> _inputMailLogin, _inputPassLogin;
  engine::Ref<engine::InputField> _inputMailSignUp, _inputConfirmMailSignUp, _inputPassSignUp, _inputConfirmPassSignUp;
  engine::Ref<engine::Button> _buttonOkLogin, _buttonOkSignUp;
  engine::Ref<engine::Text> _textWrongLogin, _textWrongSignUp;
  // The login line's own text, which the no-connection notice replaces for a while.
  std::string _wrongLoginText;
  Subscriptions _subs;
};

}  // namespace tolvex
