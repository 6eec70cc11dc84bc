#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/CloseOnFade.h"
#include "core/ITimerManager.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tolvex {

// In the tutorial it brings an existing account onto this device: by the games platform, the social network, a
// link code or an e-mail login. In the main menu it links the current account ("LINK DEVICE"). The requests that
// follow a sign-in wait for the server link.
class RetrieveDataPopUp : public CloseOnFade, public UIElement {
 public:
  static constexpr const char* AccSaveData = "Use this if you used Google Play Games to save your game data.";
  static constexpr const char* FbSaveData = "Use this if you used Facebook to save your game data.";
  static constexpr const char* EmailLogin = "Use this to transfer an existing account to new device.";
  static constexpr const char* EmailSignUp = "Use this to save your game data and play across multiple devices.";
  static constexpr const char* LinkViaAcc = "Link via Google Play Games.";
  static constexpr const char* LinkDeviceTitle = "LINK DEVICE";
  static constexpr const char* AlreadyLinked = "ALREADY LINKED";
  static constexpr float LoginFBPollSeconds = 0.5f;
  static constexpr float LoginPollSeconds = 0.1f;

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override;

  void OnClickButtonAcc();
  void OnClickButtonFB();
  void OnClickButtonLinkCode();
  void OnClickButtonEmail();
  void OnClickButtonClose();
  void OnClickPP();
  void OnClickTermsAndConditions();
  void OnLoginFB(bool isSuccess);
  void OnGPG_GCLogin(bool isSuccess);
  void OnEvent_SetNameAndPassResult(const std::vector<std::any>& parameters);
  // Send the request once the server link is up.
  void TimerToSendRequestLogIn(const TimerParameters& param);
  void TimerToSendRequestLogInFB(const TimerParameters& param);
  void TimerToSendRequest_Android_IOSIntegration(const TimerParameters& param);

  // False while a social-network sign-in started here is under way; only the player's own close leaves then.
  bool isCanExit = true;

 private:
  void stopTimers();
  void showEmailButtonByLogin();

  engine::Ref<engine::Button> _buttonFB, _buttonEmail;
  engine::Ref<engine::Text> _textAccButtonDescription, _textFBButtonDescription, _textEmailButtonDescription;
  engine::Ref<engine::Text> _textLabel;
  Subscriptions _subs;
  // The games-platform login shows the wait popup before it can be sent.
  bool _loginWaitShown = false;
};

}  // namespace tolvex
