#pragma once

#include <string>

#include "core/ITimerManager.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "net/PlatformIntegrationType.h"

namespace tolvex {

// The end-of-tutorial popup that links the new account to a sign-in, or lets the player go on to the
// main menu. A tap on the dimmed background does not close it. Its link requests wait for the server link.
class SaveDataPopUp : public UIElement {
 public:
  // The skip button's colour once an account was linked.
  static constexpr engine::Color DoneColor{1, 0.9215686f, 0.01568628f, 1};
  static constexpr const char* DoneText = "DONE";

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override;

  // Turns the skip button into a done button; the e-mail popup calls it after a sign-up too.
  void Done();
  // The server says the account the player chose is already linked to another player.
  void AccountAlreadyLinked();

  void OnClickButtonGC();
  void OnClickButtonFacebook();
  void OnClickButtonEmail();
  void OnClickButtonSkip();
  void OnEvent_PlatformIntergrated(const std::string& type, const std::string& id);
  void OnLoginFB(bool isSuccess);
  void OnGPG_GCLogin(bool isSuccess);
  // Send the link request once the server link is up.
  void TimerToSendFBIntegration(const TimerParameters& param);
  void TimerToSendRequest_Android_IOSIntegration(const TimerParameters& param);

  static constexpr float LinkPollSeconds = 0.5f;

  // The success mark and the button of the e-mail sign-up, which the e-mail popup marks.
  engine::Ref<engine::GameObject> imageMailSuccess;
  engine::Ref<engine::Button> buttonEmail;

 private:
  void unbindButtons();
  void stopTimers();

  engine::Ref<engine::GameObject> _popup;
  engine::Ref<engine::GameObject> _imageGPGCSuccess, _imageFBSuccess;
  engine::Ref<engine::GameObject> _textGPGGCError, _textFBError;
  engine::Ref<engine::Button> _buttonGPGGC, _buttonFacebook, _buttonSkip;
  // The kind of the last link request sent from here.
  PlatformIntegrationType _cachType = PlatformIntegrationType::NONE;
  Subscriptions _subs;
};

}  // namespace tolvex
