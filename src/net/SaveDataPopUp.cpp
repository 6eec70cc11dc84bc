/*
 * Runs the account-linking step that ends the tutorial. Show clears the old marks and subscribes;
 * a sign-in button calls its manager, the success event starts a polling timer, and the timer's
 * handler sends one link request when the network is connected. The answer returns either to
 * OnEvent_PlatformIntergrated, which marks the button and calls Done, or to AccountAlreadyLinked,
 * which uses the remembered _cachType to pick the error text. Hide drops the subscriptions and
 * timers, so Show has to run before sign-ins are heard.
 */
#include "net/SaveDataPopUp.h"

#include "core/EnumeratorsUI.h"
#include "core/IAnalyticManager.h"
#include "core/IDataManager.h"
#include "core/INetworkManager.h"
#include "core/ISoundManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/IFacebookManager.h"
#include "net/ISocialManager.h"
#include "net/MailPopUp.h"
#include "platform/SocialSdk.h"
#include "player/Parser.h"
#include "player/ParserError.h"

namespace tolvex {

namespace {

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void click() { MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press); }

}  // namespace

void SaveDataPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("SaveDataPopUp", false);
  _popup = popup;
  if (popup != nullptr) {
    _buttonGPGGC = &UILookup::Widget<engine::Button>(*popup, "Panel_Cloud/Panel_Buttons/Button_GC_GPGacc");
    _imageGPGCSuccess = &UILookup::Child(*popup, "Panel_Cloud/Panel_Buttons/Button_GC_GPGacc/Image_GPG_GCSuccess");
    _textGPGGCError = &UILookup::Child(*popup, "Panel_Cloud/Panel_Buttons/Button_GC_GPGacc/Text_GPGGCError");
    _buttonFacebook = &UILookup::Widget<engine::Button>(*popup, "Panel_Cloud/Panel_Buttons/Button_Facebook");
    _imageFBSuccess = &UILookup::Child(*popup, "Panel_Cloud/Panel_Buttons/Button_Facebook/Image_FBSuccess");
    _textFBError = &UILookup::Child(*popup, "Panel_Cloud/Panel_Buttons/Button_Facebook/Text_FBError");
    buttonEmail = &UILookup::Widget<engine::Button>(*popup, "Panel_Cloud/Panel_Buttons/Button_Email");
    imageMailSuccess = &UILookup::Child(*popup, "Panel_Cloud/Panel_Buttons/Button_Email/Image_MailSuccess");
    _buttonSkip = &UILookup::Widget<engine::Button>(*popup, "Panel_Cloud/Button_Skip");
    // These delegates are bound straight to this object, so Dispose has to remove them; the pairs
    // here and in unbindButtons must stay matched.
    _buttonGPGGC->onClick.AddListener(engine::Delegate<>(this, &SaveDataPopUp::OnClickButtonGC));
    buttonEmail->onClick.AddListener(engine::Delegate<>(this, &SaveDataPopUp::OnClickButtonEmail));
    _buttonFacebook->onClick.AddListener(engine::Delegate<>(this, &SaveDataPopUp::OnClickButtonFacebook));
    _buttonSkip->onClick.AddListener(engine::Delegate<>(this, &SaveDataPopUp::OnClickButtonSkip));
    UILookup::Child(*popup, "Panel_Cloud/Panel_Buttons/Button_GC_GPGacc/Image_GC").SetActive(false);
  }
  // Runs even without a popup in the scene, since setActive skips an empty reference.
  Hide();
}

void SaveDataPopUp::Show() {
  setActive(_popup, true);
  // Marks from an earlier showing are cleared before any new result can arrive.
  setActive(_imageGPGCSuccess, false);
  setActive(_imageFBSuccess, false);
  setActive(imageMailSuccess, false);
  setActive(_textGPGGCError, false);
  setActive(_textFBError, false);
  _subs.Add(MM::FacebookManager().onLogIn(), engine::Event<bool>::Handler(this, &SaveDataPopUp::OnLoginFB));
  _subs.Add(MM::SocialManager().Event_GPG_GC_Login(), engine::Event<bool>::Handler(this, &SaveDataPopUp::OnGPG_GCLogin));
  _subs.Add(MM::NetworkManager().Event_PlatformIntergrated(),
            PlatformIntegratedEvent::Handler(this, &SaveDataPopUp::OnEvent_PlatformIntergrated));
}

void SaveDataPopUp::Hide() {
  setActive(_popup, false);
  _subs.Clear();
  // A link request still waiting for a connection is dropped with the popup.
  stopTimers();
}

void SaveDataPopUp::Dispose() {
  _subs.Clear();
  stopTimers();
  unbindButtons();
}

void SaveDataPopUp::stopTimers() {
  // The handlers must match those given to AddTimer in object and method for the timers to be
  // found.
  ITimerManager& timers = MM::TimerManager();
  timers.StopTimer(OnTimerHandler(this, &SaveDataPopUp::TimerToSendFBIntegration));
  timers.StopTimer(OnTimerHandler(this, &SaveDataPopUp::TimerToSendRequest_Android_IOSIntegration));
}

void SaveDataPopUp::unbindButtons() {
  // The scene's buttons may outlive this popup.
  if (engine::Button* b = _buttonGPGGC.Get())
    b->onClick.RemoveListener(engine::Delegate<>(this, &SaveDataPopUp::OnClickButtonGC));
  if (engine::Button* b = buttonEmail.Get())
    b->onClick.RemoveListener(engine::Delegate<>(this, &SaveDataPopUp::OnClickButtonEmail));
  if (engine::Button* b = _buttonFacebook.Get())
    b->onClick.RemoveListener(engine::Delegate<>(this, &SaveDataPopUp::OnClickButtonFacebook));
  if (engine::Button* b = _buttonSkip.Get())
    b->onClick.RemoveListener(engine::Delegate<>(this, &SaveDataPopUp::OnClickButtonSkip));
}

// A player already signed in taps twice: the first tap signs out, the second signs in and links.
void SaveDataPopUp::OnClickButtonGC() {
  click();
  setActive(_textGPGGCError, false);
  // Signing out raises the login event with false, which OnGPG_GCLogin ignores, so the first tap
  // sends no request.
  if (engine::GamesPlatform::Current().IsSignedIn())
    MM::SocialManager().OnLogOut();
  else
    MM::SocialManager().LogIn();
}

void SaveDataPopUp::OnClickButtonFacebook() {
  click();
  setActive(_textFBError, false);
  IFacebookManager& social = MM::FacebookManager();
  // An id without a live session also triggers the sign-out, so a new sign-in does not start on
  // top of it.
  if (social.IsLogedIn() || !social.FBID().empty()) social.LogOut();
  social.LogInFaceBook();
}

void SaveDataPopUp::OnLoginFB(bool isSuccess) {
  // The Facebook event counts only in the tutorial; the platform event below is accepted in any
  // state.
  if (!isSuccess || MM::StateManager().AppState() != Enumerators::ApplicationState::STATE_TUTORIAL) return;
  MM::TimerManager().AddTimer(OnTimerHandler(this, &SaveDataPopUp::TimerToSendFBIntegration), {}, LinkPollSeconds,
                              true);
}

void SaveDataPopUp::OnGPG_GCLogin(bool isSuccess) {
  if (!isSuccess) return;
  MM::TimerManager().AddTimer(OnTimerHandler(this, &SaveDataPopUp::TimerToSendRequest_Android_IOSIntegration), {},
                              LinkPollSeconds, true);
}

void SaveDataPopUp::TimerToSendFBIntegration(const TimerParameters&) {
  INetworkManager& network = MM::NetworkManager();
  // Without a connection the timer is left running and tries again after LinkPollSeconds, half a
  // second.
  if (!network.IsConnected()) return;
  MM::TimerManager().StopTimer(OnTimerHandler(this, &SaveDataPopUp::TimerToSendFBIntegration));
  // Recorded before sending, because a refusal names no account kind and AccountAlreadyLinked has
  // only this to go by.
  _cachType = PlatformIntegrationType::FB;
  network.Request_PlatformIntegration(true, std::vector<std::string>{"FB", MM::FacebookManager().FBID()});
}

void SaveDataPopUp::TimerToSendRequest_Android_IOSIntegration(const TimerParameters&) {
  INetworkManager& network = MM::NetworkManager();
  if (!network.IsConnected()) return;
  MM::TimerManager().StopTimer(OnTimerHandler(this, &SaveDataPopUp::TimerToSendRequest_Android_IOSIntegration));
  _cachType = PlatformIntegrationType::ANDROID;
  // The user id is read at sending time, not at sign-in.
  network.Request_PlatformIntegration(true,
                                      std::vector<std::string>{"ANDROID", engine::GamesPlatform::Current().UserId()});
}

void SaveDataPopUp::OnClickButtonEmail() {
  click();
  IUIManager& ui = MM::UIManager();
  auto mail = ui.GetUIClass<MailPopUp>(Enumerators::UIElementEnum::POPUP_MAIL);
  if (mail == nullptr) return;
  mail->ShowForSignUp();
  ui.ShowPopup(Enumerators::UIElementEnum::POPUP_MAIL);
}

// Also serves as the done button, since Done changes only its look: both ways end the tutorial, go
// to the main menu and ask for a save.
void SaveDataPopUp::OnClickButtonSkip() {
  click();
  MM::AnalyticManager().SendEvent(Enumerators::AnalyticEvents::tutorial_complete);
  MM::StateManager().ChangeApplicationState(Enumerators::ApplicationState::STATE_MAIN_MENU);
  MM::DataManager().NeedSaving(true);
}

void SaveDataPopUp::OnEvent_PlatformIntergrated(const std::string& type, const std::string& id) {
  // An answer without an id links nothing and changes nothing here; a type name that does not
  // parse is dropped the same way below.
  if (id.empty()) return;
  PlatformIntegrationType kind;
  try {
    kind = Parser::DeParseEnum<PlatformIntegrationType>(type);
  } catch (const ParserError&) {
    return;
  }
  if (kind == PlatformIntegrationType::FB) {
    // A linked button loses its listeners so it cannot start another sign-in. For type "FB" with
    // id "42" the Facebook mark appears and Done runs, while the platform button keeps working.
    if (engine::Button* b = _buttonFacebook.Get()) b->onClick.RemoveAllListeners();
    setActive(_imageFBSuccess, true);
  } else if (kind == PlatformIntegrationType::IOS || kind == PlatformIntegrationType::ANDROID) {
    if (engine::Button* b = _buttonGPGGC.Get()) b->onClick.RemoveAllListeners();
    setActive(_imageGPGCSuccess, true);
  } else {
    // NONE parses but belongs to no button, so Done is not reached.
    return;
  }
  Done();
}

void SaveDataPopUp::Done() {
  engine::GameObject* popup = _popup.Get();
  if (popup == nullptr) return;
  UILookup::Widget<engine::Image>(*popup, "Panel_Cloud/Button_Skip").SetColor(DoneColor);
  UILookup::Widget<engine::Text>(*popup, "Panel_Cloud/Button_Skip/Text").SetText(DoneText);
  UILookup::Child(*popup, "Panel_Cloud/Text_Skip").SetActive(false);
}

void SaveDataPopUp::AccountAlreadyLinked() {
  switch (_cachType) {
    case PlatformIntegrationType::FB:
      setActive(_textFBError, true);
      break;
    // Both platform kinds share one button, so either shows the same text; only ANDROID is
    // recorded by this popup.
    case PlatformIntegrationType::IOS:
    case PlatformIntegrationType::ANDROID:
      setActive(_textGPGGCError, true);
      break;
    case PlatformIntegrationType::NONE:
      break;
  }
}

}  // namespace tolvex
