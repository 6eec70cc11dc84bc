/*
 * Recovers an account during the tutorial or links the current one from the main menu, with the
 * application state choosing between the two. Show sets the texts and buttons for that state and
 * subscribes to the sign-in events. A successful sign-in does not send anything itself: it starts
 * a repeating timer whose handler waits for the network connection, stops itself and sends one
 * request. isCanExit holds the popup open during a Facebook sign-in, and Hide or Dispose cancels
 * requests still waiting for a connection.
 */
#include "net/RetrieveDataPopUp.h"

#include <memory>

#include "core/EnumeratorsUI.h"
#include "core/IDataManager.h"
#include "core/IDebugManager.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/Main.h"
#include "core/StorageData.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/Color.h"
#include "engine/platform/LinkOpener.h"
#include "net/CodePopUp.h"
#include "net/IFacebookManager.h"
#include "net/ISocialManager.h"
#include "net/MailPopUp.h"
#include "platform/SocialSdk.h"
#include "player/Player.h"

namespace tolvex {

namespace {

using Enumerators::ApplicationState;
using Enumerators::UIElementEnum;

constexpr const char* kButtons = "Panel_Cloud/Panel_Buttons/";

void click() { MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press); }

bool inTutorial() { return MM::StateManager().AppState() == ApplicationState::STATE_TUTORIAL; }

// Whether the account has no e-mail login yet.
bool hasNoMailLogin() {
  const auto player = MM::PlayerManager().Player();
  // A missing player counts as having no login, and so does one with both fields empty. One filled
  // field is enough for a login: a mail with no password gives false.
  return player == nullptr || (player->mail.value_or("").empty() && player->password.value_or("").empty());
}

bool hasNoPlatformLink() {
  const auto player = MM::PlayerManager().Player();
  return player == nullptr || player->androidID.value_or("").empty();
}

void describe(engine::Text* text, const char* line, engine::Color color) {
  if (text == nullptr) return;
  text->SetText(line);
  text->SetColor(color);
}

void open(std::string MainSettings::*link) {
  if (Main* main = Main::Instance()) engine::LinkOpener::Current().Open(main->Settings().*link);
}

void showMail(bool signUp) {
  IUIManager& ui = MM::UIManager();
  auto mail = ui.GetUIClass<MailPopUp>(UIElementEnum::POPUP_MAIL);
  if (mail == nullptr) return;
  if (signUp)
    mail->ShowForSignUp();
  else
    mail->ShowForLogin();
  ui.ShowPopup(UIElementEnum::POPUP_MAIL);
}

}  // namespace

void RetrieveDataPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("RetrieveDataPopUp", false);
  _popup = popup;
  if (popup != nullptr) {
    const std::string buttons = kButtons;
    // A tap on the background takes the same path as the close button, so it also gives up a
    // pending sign-in.
    SetFadeTrigger(WeakTap(this, &RetrieveDataPopUp::OnClickButtonClose, "close"));
    _buttonFB = &UILookup::Widget<engine::Button>(*popup, buttons + "Button_Facebook");
    _buttonEmail = &UILookup::Widget<engine::Button>(*popup, buttons + "Button_Email");
    _textAccButtonDescription = &UILookup::Widget<engine::Text>(*popup, buttons + "Button_GC_GPGacc/Text_Description");
    _textFBButtonDescription = &UILookup::Widget<engine::Text>(*popup, buttons + "Button_Facebook/Text_Description");
    _textEmailButtonDescription = &UILookup::Widget<engine::Text>(*popup, buttons + "Button_Email/Text_Description");
    _textLabel = &UILookup::Widget<engine::Text>(*popup, "Panel_Cloud/Text_Label");
    UILookup::Widget<engine::Button>(*popup, buttons + "Button_GC_GPGacc")
        .onClick.AddListener(WeakTap(this, &RetrieveDataPopUp::OnClickButtonAcc, "acc"));
    _buttonFB->onClick.AddListener(WeakTap(this, &RetrieveDataPopUp::OnClickButtonFB, "fb"));
    UILookup::Widget<engine::Button>(*popup, buttons + "Button_LinkCode")
        .onClick.AddListener(WeakTap(this, &RetrieveDataPopUp::OnClickButtonLinkCode, "link code"));
    _buttonEmail->onClick.AddListener(WeakTap(this, &RetrieveDataPopUp::OnClickButtonEmail, "email"));
    UILookup::Widget<engine::Button>(*popup, "Panel_Cloud/Button_Close")
        .onClick.AddListener(WeakTap(this, &RetrieveDataPopUp::OnClickButtonClose, "close"));
    AddTapTrigger(UILookup::Child(*popup, "Panel_Cloud/Text_PrivacyPolicy"),
                    WeakTap(this, &RetrieveDataPopUp::OnClickPP, "pp"));
    AddTapTrigger(UILookup::Child(*popup, "Panel_Cloud/Text_TermsAndConditions"),
                    WeakTap(this, &RetrieveDataPopUp::OnClickTermsAndConditions, "terms"));
    UILookup::Child(*popup, buttons + "Button_GC_GPGacc/Image_GC").SetActive(false);
    _textAccButtonDescription->SetText(AccSaveData);
  }
}

void RetrieveDataPopUp::Show() {
  const bool tutorial = inTutorial();
  if (tutorial)
    _subs.Add(MM::FacebookManager().onLogIn(), engine::Event<bool>::Handler(this, &RetrieveDataPopUp::OnLoginFB));
  _subs.Add(MM::SocialManager().Event_GPG_GC_Login(),
            engine::Event<bool>::Handler(this, &RetrieveDataPopUp::OnGPG_GCLogin));
  _subs.Add(MM::NetworkManager().Event_SetNameAndPassResult(),
            ClientNetworkDataEvent::Handler(this, &RetrieveDataPopUp::OnEvent_SetNameAndPassResult));
  isCanExit = true;
  const engine::Color white = engine::Color::White();
  if (tutorial) {
    if (engine::Button* b = _buttonFB.Get()) b->gameObject().SetActive(true);
    describe(_textAccButtonDescription.Get(), AccSaveData, white);
    describe(_textFBButtonDescription.Get(), FbSaveData, white);
    if (engine::Text* t = _textEmailButtonDescription.Get()) t->SetText(EmailLogin);
  } else {
    // One answer drives both the button and its text. With no mail login the button shows with the
    // sign-up text; with one the button is hidden.
    const bool noMail = hasNoMailLogin();
    if (engine::Button* b = _buttonEmail.Get()) b->gameObject().SetActive(noMail);
    if (engine::Text* t = _textEmailButtonDescription.Get()) t->SetText(noMail ? EmailSignUp : EmailLogin);
    if (engine::Text* t = _textLabel.Get()) t->SetText(LinkDeviceTitle);
    if (engine::Button* b = _buttonFB.Get()) b->gameObject().SetActive(false);
    if (hasNoPlatformLink())
      describe(_textAccButtonDescription.Get(), LinkViaAcc, white);
    else
      describe(_textAccButtonDescription.Get(), AlreadyLinked, engine::Color::Green());
  }
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
}

void RetrieveDataPopUp::Hide() {
  // While a Facebook sign-in is pending the popup stays, and so do its subscriptions, because the
  // answer must still reach OnLoginFB to lift the block.
  if (!isCanExit) return;
  _subs.Clear();
  // Whatever this popup was waiting to send is not sent once it is closed.
  stopTimers();
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
}

// Unlike Hide this ignores isCanExit, since no subscription or timer may keep calling a popup that
// is being torn down.
void RetrieveDataPopUp::Dispose() {
  _subs.Clear();
  stopTimers();
}

void RetrieveDataPopUp::stopTimers() {
  // Each handler is rebuilt from the same object and method that AddTimer received, which is how
  // the manager recognises the timer to stop.
  ITimerManager& timers = MM::TimerManager();
  timers.StopTimer(OnTimerHandler(this, &RetrieveDataPopUp::TimerToSendRequestLogIn));
  timers.StopTimer(OnTimerHandler(this, &RetrieveDataPopUp::TimerToSendRequestLogInFB));
  timers.StopTimer(OnTimerHandler(this, &RetrieveDataPopUp::TimerToSendRequest_Android_IOSIntegration));
  // The wait is lowered only if this popup raised it and the login request has not gone out yet; a
  // wait shown for other reasons is left alone.
  if (_loginWaitShown) {
    _loginWaitShown = false;
    MM::NetworkManager().ClientWait(false);
  }
}

void RetrieveDataPopUp::OnClickButtonAcc() {
  click();
  if (!Main::IsUseSever()) return;
  MM::SocialManager().LogIn();
}

void RetrieveDataPopUp::OnClickButtonFB() {
  click();
  if (!Main::IsUseSever()) return;
  // Set before the sign-in starts, so an answer arriving during the call is not overwritten
  // afterwards.
  isCanExit = false;
  IFacebookManager& social = MM::FacebookManager();
  if (social.IsLogedIn() || !social.FBID().empty()) social.LogOut();
  social.LogInFaceBook();
}

void RetrieveDataPopUp::OnClickButtonLinkCode() {
  click();
  if (!Main::IsUseSever()) return;
  IUIManager& ui = MM::UIManager();
  if (!inTutorial()) {
    ui.ShowPopup(UIElementEnum::POPUP_NEWOLD_DEVICE);
    return;
  }
  if (auto code = ui.GetUIClass<CodePopUp>(UIElementEnum::POPUP_CODE)) code->ShowForNewDevice();
  ui.ShowPopup(UIElementEnum::POPUP_CODE);
}

void RetrieveDataPopUp::OnClickButtonEmail() {
  click();
  // In the tutorial the mail popup opens for login, whatever the player has. Elsewhere it opens
  // for sign-up if there is no mail login, otherwise for login.
  showMail(!inTutorial() && hasNoMailLogin());
}

void RetrieveDataPopUp::OnClickButtonClose() {
  click();
  if (inTutorial()) {
    const auto player = MM::PlayerManager().Player();
    // A tutorial player who already has a name is offered the e-mail sign-up on the way out;
    // without a name the popup just closes.
    if (player != nullptr && !player->name.value_or("").empty()) showMail(true);
  }
  // A social sign-in that never answers must not keep the player here: closing gives up waiting for it.
  isCanExit = true;
  // Hide returns at once while isCanExit is false, so the flag has to be set before this call.
  MM::UIManager().HidePopup(UIElementEnum::POPUP_RETRIEVE_DATA);
}

void RetrieveDataPopUp::OnClickPP() { open(&MainSettings::PrivacyPolicy); }

void RetrieveDataPopUp::OnClickTermsAndConditions() { open(&MainSettings::TermsOfService); }

void RetrieveDataPopUp::OnLoginFB(bool isSuccess) {
  if (isSuccess && inTutorial())
    MM::TimerManager().AddTimer(OnTimerHandler(this, &RetrieveDataPopUp::TimerToSendRequestLogInFB), {},
                                LoginFBPollSeconds, true);
  isCanExit = true;
}

void RetrieveDataPopUp::OnGPG_GCLogin(bool isSuccess) {
  if (isSuccess) {
    const ApplicationState state = MM::StateManager().AppState();
    // The same event means two things: in the tutorial it leads to a login with the platform
    // account, in the main menu to linking that account, and only if the player has no platform id
    // yet. In other states it only frees the popup.
    if (state == ApplicationState::STATE_TUTORIAL) {
      MM::DebugManager().Log("Start Login using platform acc");
      MM::TimerManager().AddTimer(OnTimerHandler(this, &RetrieveDataPopUp::TimerToSendRequestLogIn), {},
                                  LoginPollSeconds, true);
      MM::NetworkManager().ClientWait(true);
      _loginWaitShown = true;
    } else if (state == ApplicationState::STATE_MAIN_MENU && hasNoPlatformLink()) {
      // The user id is read now and travels with the timer, so the request carries the account
      // that signed in even if it changes before the connection is up.
      MM::TimerManager().AddTimer(OnTimerHandler(this, &RetrieveDataPopUp::TimerToSendRequest_Android_IOSIntegration),
                                  {std::any(engine::GamesPlatform::Current().UserId())}, LoginPollSeconds, true);
      describe(_textAccButtonDescription.Get(), AlreadyLinked, engine::Color::Green());
    }
  }
  isCanExit = true;
}

void RetrieveDataPopUp::TimerToSendRequestLogIn(const TimerParameters&) {
  INetworkManager& network = MM::NetworkManager();
  // Returning keeps the timer running, so the check repeats every 0.1 seconds until there is a
  // connection.
  if (!network.IsConnected()) return;
  network.ClientWait(true);
  // From here the wait belongs to the request, so closing the popup no longer lowers it.
  _loginWaitShown = false;
  MM::TimerManager().StopTimer(OnTimerHandler(this, &RetrieveDataPopUp::TimerToSendRequestLogIn));
  // The platform id goes in the third place, beside the stored uniqID in the first; the Facebook
  // login fills only the second.
  network.Request_LogIn(true, std::vector<std::string>{MM::DataManager().StorageData().uniqID, "",
                                                       engine::GamesPlatform::Current().UserId(), ""});
}

void RetrieveDataPopUp::TimerToSendRequestLogInFB(const TimerParameters&) {
  INetworkManager& network = MM::NetworkManager();
  if (!network.IsConnected()) return;
  // Stopped before sending, or the next tick would send the request again.
  MM::TimerManager().StopTimer(OnTimerHandler(this, &RetrieveDataPopUp::TimerToSendRequestLogInFB));
  network.Request_LogIn(true, std::vector<std::string>{"", MM::FacebookManager().FBID(), "", ""});
}

void RetrieveDataPopUp::TimerToSendRequest_Android_IOSIntegration(const TimerParameters& param) {
  INetworkManager& network = MM::NetworkManager();
  if (!network.IsConnected()) return;
  // The pointer form of any_cast gives null for a value of another type, so a missing or mistyped
  // id is sent as an empty string instead of throwing.
  const std::string* id = param.empty() ? nullptr : std::any_cast<std::string>(&param[0]);
  MM::TimerManager().StopTimer(OnTimerHandler(this, &RetrieveDataPopUp::TimerToSendRequest_Android_IOSIntegration));
  network.Request_PlatformIntegration(true, std::vector<std::string>{"ANDROID", id != nullptr ? *id : std::string()});
}

void RetrieveDataPopUp::OnEvent_SetNameAndPassResult(const std::vector<std::any>&) { showEmailButtonByLogin(); }

void RetrieveDataPopUp::showEmailButtonByLogin() {
  if (engine::Button* b = _buttonEmail.Get()) b->gameObject().SetActive(hasNoMailLogin());
}

}  // namespace tolvex
