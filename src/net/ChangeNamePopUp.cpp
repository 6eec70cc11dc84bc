/*
 * Runs the rename dialog: an edited name is checked on the device, then by the server, and only a
 * passed check enables Done. OnEndEditNamed starts the check, On_Event_NameChecked takes the
 * answer, OnClickButtonDone sends the change and On_Event_NameChanged closes the dialog or shows a
 * refusal. _checksPending and _latestEditChecked decide whether an answer belongs to the name in
 * the field, and _renamingTo marks a change under way. With no server in use, the device's check
 * alone enables Done and the name is set directly.
 */
#include "net/ChangeNamePopUp.h"

#include "core/EnumeratorsUI.h"
#include "core/GameSettings.h"
#include "core/IDataManager.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/StorageData.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "player/Player.h"

namespace tolvex {

namespace {

constexpr engine::Color kRed = engine::Color::Red();
constexpr engine::Color kWhite = engine::Color::White();

void click() { MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press); }
bool nameWasChanged() { return MM::DataManager().StorageData().isNameWasChanged; }

}  // namespace

// Null means the name passed, and OnEndEditNamed relies on that to go on to the server check.
const char* ChangeNamePopUp::MessageFor(NameVerdict verdict) {
  switch (verdict) {
    case NameVerdict::Barred:
    case NameVerdict::Empty:
    case NameVerdict::Numeric: return UseLatin;
    case NameVerdict::Reserved: return NameTaken;
    case NameVerdict::NoLatin: return LatinSymbols;
    case NameVerdict::Acceptable: break;
  }
  return nullptr;
}

void ChangeNamePopUp::Init() {
  engine::GameObject* popup = Utilites::Find("ChangeNamePopUp", false);
  _popup = popup;
  if (popup != nullptr) {
    SetFadeTrigger(WeakTap(this, &ChangeNamePopUp::OnClickButtonClose, "close"));
    _buttonDone = &UILookup::Widget<engine::Button>(*popup, "Button_Done");
    _buttonClose = &UILookup::Widget<engine::Button>(*popup, "Button_Close");
    _nameField = &UILookup::Widget<engine::InputField>(*popup, "InputField_NewName");
    _imageSuccsess = &UILookup::Widget<engine::Image>(*popup, "InputField_NewName/Image_YesIcon");
    _imageFail = &UILookup::Widget<engine::Image>(*popup, "InputField_NewName/Image_NoIcon");
    _imageLoad = &UILookup::Widget<engine::Image>(*popup, "InputField_NewName/Image_LoadIcon");
    _textEnterName = &UILookup::Widget<engine::Text>(*popup, "Text_PlayerName");
    _buttonClose->onClick.AddListener(engine::Delegate<>(this, &ChangeNamePopUp::OnClickButtonClose));
    _buttonDone->onClick.AddListener(engine::Delegate<>(this, &ChangeNamePopUp::OnClickButtonDone));
    _nameField->onEndEdit.AddListener(engine::Delegate<const std::string&>(this, &ChangeNamePopUp::OnEndEditNamed));
    icons(false, false, false);
  }
  Hide();
}

void ChangeNamePopUp::Show() {
  INetworkManager& network = MM::NetworkManager();
  // Both events are heard only from Show to Hide, so a hidden popup does not react to player data
  // or name answers.
  _subs.Add(MM::PlayerManager().ChangePlayerNameEvent(),
            engine::Event<bool>::Handler(this, &ChangeNamePopUp::On_Event_NameChanged));
  _subs.Add(network.Event_NameChecked(),
            ClientNetworkDataEvent::Handler(this, &ChangeNamePopUp::On_Event_NameChecked));
  if (engine::InputField* field = _nameField.Get()) field->SetTextWithoutNotify("");
  icons(false, false, false);
  doneClickable(false);
  _latestEditChecked = false;
  // Once the one change is used up the field is locked, so no edit can enable Done.
  const bool locked = nameWasChanged();
  message(locked ? AlreadyChanged : EnterName, locked ? &kRed : &kWhite);
  if (engine::InputField* field = _nameField.Get()) field->SetInteractable(!locked);
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
}

void ChangeNamePopUp::Hide() {
  unsubscribe();
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
}

void ChangeNamePopUp::unsubscribe() { _subs.Clear(); }

void ChangeNamePopUp::Dispose() {
  unsubscribe();
  // The scene's widgets may outlive this popup.
  if (engine::Button* b = _buttonClose.Get())
    b->onClick.RemoveListener(engine::Delegate<>(this, &ChangeNamePopUp::OnClickButtonClose));
  if (engine::Button* b = _buttonDone.Get())
    b->onClick.RemoveListener(engine::Delegate<>(this, &ChangeNamePopUp::OnClickButtonDone));
  if (engine::InputField* f = _nameField.Get())
    f->onEndEdit.RemoveListener(engine::Delegate<const std::string&>(this, &ChangeNamePopUp::OnEndEditNamed));
}

void ChangeNamePopUp::icons(bool free, bool refused, bool waiting) {
  if (engine::Image* i = _imageSuccsess.Get()) i->SetEnabled(free);
  if (engine::Image* i = _imageFail.Get()) i->SetEnabled(refused);
  if (engine::Image* i = _imageLoad.Get()) i->SetEnabled(waiting);
}

// A null colour keeps the one the line already has.
void ChangeNamePopUp::message(const char* text, const engine::Color* color) {
  engine::Text* line = _textEnterName.Get();
  if (line == nullptr) return;
  line->SetText(text);
  if (color != nullptr) line->SetColor(*color);
}

void ChangeNamePopUp::doneClickable(bool clickable) {
  if (engine::Button* b = _buttonDone.Get()) b->SetInteractable(clickable);
}

void ChangeNamePopUp::OnEndEditNamed(const std::string& text) {
  // Each edit first withdraws the result of the one before, so Done cannot send a name on the
  // strength of an older check.
  icons(false, false, false);
  doneClickable(false);
  _latestEditChecked = false;
  const NameCheckResult check = CheckChosenName(text);
  if (check.verdict == NameVerdict::NoLatin || check.verdict == NameVerdict::Acceptable) {
    // The trimmed text goes back into the field because Done later reads the name from there, so
    // the name sent is the name checked.
    if (engine::InputField* field = _nameField.Get()) field->SetTextWithoutNotify(check.trimmed);
  }
  if (const char* refusal = MessageFor(check.verdict)) {
    message(refusal, check.verdict == NameVerdict::NoLatin ? &kRed : nullptr);
    return;
  }
  message(EnterName, &kWhite);
  // Offline no server keeps names or answers a check: the device's check is the whole check, as the tutorial's.
  if (!GameSettings::Current().isUseServer) {
    _latestEditChecked = true;
    doneClickable(true);
    icons(true, false, false);
    return;
  }
  icons(false, false, true);
  // Counted and marked before the request, so an answer raised inside the call would already find
  // both set.
  ++_checksPending;
  _latestEditChecked = true;
  MM::NetworkManager().Request_CheckName(true, std::vector<std::string>{check.trimmed});
}

void ChangeNamePopUp::On_Event_NameChecked(const std::vector<std::any>& parameters) {
  // Two quick edits make the count 2: the first answer lowers it to 1 and is ignored, the second
  // brings it to 0 and is used. If the later edit was refused on the device, the count reaches 0
  // with _latestEditChecked false, and the answer is dropped as well.
  if (_checksPending > 0) --_checksPending;
  // An answer to an earlier edit says nothing about the name now in the field.
  if (_checksPending > 0 || !_latestEditChecked) return;
  // An empty list or a first value that is not a bool gives null here and is treated as a refusal.
  const bool* free = parameters.empty() ? nullptr : std::any_cast<bool>(&parameters[0]);
  if (free != nullptr && *free) {
    doneClickable(true);
    icons(true, false, false);
    return;
  }
  icons(false, true, false);
  message(NameTaken);
}

void ChangeNamePopUp::OnClickButtonDone() {
  click();
  // Checked again here, since the flag may have been set after the popup opened.
  if (nameWasChanged()) {
    message(AlreadyChanged, &kRed);
    return;
  }
  icons(false, false, true);
  doneClickable(false);
  const std::string name = _nameField.Get() != nullptr ? _nameField.Get()->GetText() : std::string();
  const auto player = MM::PlayerManager().Player();
  // Set before either call below, because On_Event_NameChanged ignores whatever arrives while it
  // is empty.
  _renamingTo = name;
  // Offline the name is this run's player's alone (the next start makes a new player), so it does not use up the
  // one change a server-kept name has.
  if (!GameSettings::Current().isUseServer) {
    MM::PlayerManager().SetPlayerName(true, name);
    return;
  }
  // A missing player or id is sent as empty text.
  MM::NetworkManager().Request_ChangeName(true, std::vector<std::string>{name, player ? player->uniqID.value_or("") : ""});
}

void ChangeNamePopUp::On_Event_NameChanged(bool success) {
  // The player service raises the same event for every player data block; only the answer to the change
  // sent from here counts, and a success only once the record carries the new name.
  if (_renamingTo.empty()) return;
  const auto player = MM::PlayerManager().Player();
  // A success for other data leaves _renamingTo set and the wait goes on; a failure is taken as
  // the answer whatever the record holds.
  if (success && (player == nullptr || player->name != _renamingTo)) return;
  _renamingTo.clear();
  if (success) {
    Hide();
    MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_SETTINGS);
    icons(true, false, false);
    return;
  }
  // Done stays off after a refusal until another edit passes its check.
  doneClickable(false);
  icons(false, false, false);
  message(UseLatin);
}

void ChangeNamePopUp::OnClickButtonClose() {
  click();
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_CHANGE_NAME);
}

}  // namespace tolvex
