/*
 * Runs the two sides of a device transfer over one popup. mode() picks a panel before the show,
 * and Show() reads the choice back from the old panel: the old side asks the server for a code and
 * counts down once it comes, the new side counts down at once and waits for typed input. Both
 * sides share _timerTime, so the two countdowns must not run together. Hide() ends in Dispose(),
 * which stops the countdowns and drops the server subscriptions.
 */
#include "net/CodePopUp.h"

#include "core/EnumeratorsUI.h"
#include "core/INetworkManager.h"
#include "core/ISoundManager.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"

namespace tolvex {

namespace {

void click() { MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press); }

void hideSelf() { MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_CODE); }

}  // namespace

void CodePopUp::Init() {
  engine::GameObject* popup = Utilites::Find("CodePopUp", false);
  _popup = popup;
  if (popup != nullptr) {
    SetFadeTrigger(WeakTap(this, &CodePopUp::OnClickClose, "close"));
    _panelOld = &UILookup::Child(*popup, "Panel_Old");
    _panelNew = &UILookup::Child(*popup, "Panel_New");
    _textOldCode = &UILookup::Widget<engine::Text>(*popup, "Panel_Old/Image_TextBack/Text_Code");
    _textOldTimer = &UILookup::Widget<engine::Text>(*popup, "Panel_Old/Text_Timer");
    _buttonOldDone = &UILookup::Widget<engine::Button>(*popup, "Panel_Old/Button_Done");
    _inputFieldNewCode = &UILookup::Widget<engine::InputField>(*popup, "Panel_New/InputField_Code");
    _textNewTimer = &UILookup::Widget<engine::Text>(*popup, "Panel_New/Text_Timer");
    _buttonNewDone = &UILookup::Widget<engine::Button>(*popup, "Panel_New/Button_Done");
    _buttonClose = &UILookup::Widget<engine::Button>(*popup, "Button_Close");
    _buttonClose->onClick.AddListener(WeakTap(this, &CodePopUp::OnClickClose, "close"));
    _buttonOldDone->onClick.AddListener(WeakTap(this, &CodePopUp::OnClickOldDone, "old done"));
    _buttonNewDone->onClick.AddListener(WeakTap(this, &CodePopUp::OnClickNewDone, "new done"));
    _inputFieldNewCode->onEndEdit.AddListener(WeakTap(this, &CodePopUp::OnEndEditNewCode, "code"));
  }
  // Also brings the popup to its resting state through Dispose(), so the timer service must be
  // reachable by now.
  Hide();
}

void CodePopUp::ShowForOldDevice() { mode(true); }
void CodePopUp::ShowForNewDevice() { mode(false); }

// The active panel is the only record of the mode, so this has to run before Show(), which
// branches on it.
void CodePopUp::mode(bool oldDevice) {
  if (engine::GameObject* panel = _panelOld.Get()) panel->SetActive(oldDevice);
  if (engine::GameObject* panel = _panelNew.Get()) panel->SetActive(!oldDevice);
}

void CodePopUp::Show() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
  // The UI service shows a popup again when it is asked twice: one countdown, never two.
  stopCountdowns();
  _timerTime = CodeSeconds;
  INetworkManager& network = MM::NetworkManager();
  engine::GameObject* oldPanel = _panelOld.Get();
  if (oldPanel != nullptr && oldPanel->ActiveSelf()) {
    // Subscribed before the request, so that even an immediate answer finds its handler.
    _subs.Add(network.Event_GetCode(), ClientNetworkDataEvent::Handler(this, &CodePopUp::OnEvent_GetCode));
    network.Request_GenerateLinkCode(true, std::nullopt);
    return;
  }
  if (engine::Text* t = _textNewTimer.Get()) t->SetText(std::to_string(_timerTime));
  MM::TimerManager().AddTimer(OnTimerHandler(this, &CodePopUp::TimerNewMinus), {}, 1.0f, true);
  // Done stays off until an end of edit brings a text of the right length.
  if (engine::Button* b = _buttonNewDone.Get()) b->SetInteractable(false);
  _subs.Add(network.Event_GetDataForNewDevice(),
            ClientNetworkEvent::Handler(this, &CodePopUp::OnEvent_GetDataForNewDevice));
  _subs.Add(network.Event_SendWrongCode(), ClientNetworkEvent::Handler(this, &CodePopUp::OnEvent_SendWrongCode));
}

void CodePopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
  Dispose();
}

void CodePopUp::Dispose() {
  stopCountdowns();
  if (engine::InputField* field = _inputFieldNewCode.Get()) field->SetTextWithoutNotify("");
  _subs.Clear();
}

void CodePopUp::stopCountdowns() {
  ITimerManager& timers = MM::TimerManager();
  timers.StopTimer(OnTimerHandler(this, &CodePopUp::TimerOldMinus));
  timers.StopTimer(OnTimerHandler(this, &CodePopUp::TimerNewMinus));
}

void CodePopUp::OnEvent_GetCode(const std::vector<std::any>& parameters) {
  // any_cast on a pointer gives null for another type instead of throwing, so an empty list or a
  // wrong payload clears the code text.
  const std::string* code = parameters.empty() ? nullptr : std::any_cast<std::string>(&parameters[0]);
  if (engine::Text* t = _textOldCode.Get()) t->SetText(code != nullptr ? *code : std::string());
  if (engine::Text* t = _textOldTimer.Get()) t->SetText(std::to_string(_timerTime));
  // A second code replaces the first and its countdown.
  MM::TimerManager().StopTimer(OnTimerHandler(this, &CodePopUp::TimerOldMinus));
  MM::TimerManager().AddTimer(OnTimerHandler(this, &CodePopUp::TimerOldMinus), {}, 1.0f, true);
}

void CodePopUp::TimerOldMinus(const TimerParameters&) {
  countDown(_textOldTimer.Get(), OnTimerHandler(this, &CodePopUp::TimerOldMinus));
}

void CodePopUp::TimerNewMinus(const TimerParameters&) {
  countDown(_textNewTimer.Get(), OnTimerHandler(this, &CodePopUp::TimerNewMinus));
}

// Called once a second by the repeating timers. From 90 the first tick shows 89 and the ninetieth
// reaches 0, which hides the popup, sets the count back to 90 and stops the timer that called,
// named by self.
void CodePopUp::countDown(engine::Text* timerText, const OnTimerHandler& self) {
  --_timerTime;
  if (timerText != nullptr) timerText->SetText(std::to_string(_timerTime));
  if (_timerTime > 0) return;
  hideSelf();
  _timerTime = CodeSeconds;
  MM::TimerManager().StopTimer(self);
}

// Counts characters and not bytes of UTF-8: a continuation byte has 10 as its top two bits and is
// skipped. An é, bytes C3 A9, counts once, since A9 & C0 is 80.
bool CodePopUp::isCodeLength(const std::string& text) {
  std::size_t characters = 0;
  for (unsigned char byte : text)
    if ((byte & 0xC0) != 0x80) ++characters;
  return characters == CodeLength;
}

void CodePopUp::OnEndEditNewCode(const std::string& text) {
  if (engine::Button* b = _buttonNewDone.Get()) b->SetInteractable(isCodeLength(text));
}

void CodePopUp::OnClickNewDone() {
  click();
  engine::InputField* field = _inputFieldNewCode.Get();
  // The length is checked again because the button keeps the state of the last end of edit.
  // WrongCodeText, put into the field after a refusal, has 22 characters and so is not sent as a
  // code.
  if (field == nullptr || !isCodeLength(field->GetText())) return;
  MM::NetworkManager().Request_SendCodeForLink(true, std::vector<std::string>{field->GetText()});
}

void CodePopUp::OnEvent_SendWrongCode() {
  if (engine::InputField* field = _inputFieldNewCode.Get()) field->SetText(WrongCodeText);
}

void CodePopUp::OnEvent_GetDataForNewDevice() {
  MM::StateManager().ChangeApplicationState(Enumerators::ApplicationState::STATE_MAIN_MENU);
}

void CodePopUp::OnClickOldDone() {
  click();
  hideSelf();
}

void CodePopUp::OnClickClose() {
  click();
  hideSelf();
}

}  // namespace tolvex
