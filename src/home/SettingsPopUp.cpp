/*
 * Runs the settings popup: the sound switches, links to outside pages, account actions, and the
 * player's name and ID. One table pairs button paths with handlers; Init binds it and Dispose
 * unbinds it. Show fills the labels from the managers' current state and subscribes to name and ID
 * changes, and Hide ends those subscriptions, so the events are handled only while the popup is
 * open. The tutor popup is kept in step, with one mode set by Show and another by the close
 * button.
 */
#include "home/SettingsPopUp.h"

#include "core/EnumeratorsUI.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/Main.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/SettingsStore.h"
#include "engine/platform/LinkOpener.h"
#include "home/TutorPopup.h"
#include "net/IFacebookManager.h"
#include "player/Player.h"

namespace tolvex {

namespace {

void click() { MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press); }

// The link is chosen by a pointer to a MainSettings member, so a handler only names its field.
// Without a Main nothing opens.
void open(std::string MainSettings::*link) {
  if (Main* main = Main::Instance()) engine::LinkOpener::Current().Open(main->Settings().*link);
}

// May be null, so both callers test the result before they use it.
std::shared_ptr<TutorPopup> tutor() {
  return MM::UIManager().GetUIClass<TutorPopup>(Enumerators::UIElementEnum::POPUP_TUTOR);
}

}  // namespace

// Init and Dispose both walk this table, so a button added here is bound and unbound alike.
const SettingsPopUp::Binding SettingsPopUp::kButtons[] = {
    {"Button_Discord", &SettingsPopUp::OnClickButtonDiscord},
    {"Panel_Language/Button_PlayerSupport", &SettingsPopUp::OnClickButtonSupport},
    {"Panel_Sound/Button_Music", &SettingsPopUp::OnClickButtonMusic},
    {"Panel_Sound/Button_Sfx", &SettingsPopUp::OnClickButtonSFX},
    {"Panel_Legal/Button_PrivacyPolicy", &SettingsPopUp::OnClickButtonPP},
    {"Panel_Legal/Button_TermsOfService", &SettingsPopUp::OnClickButtonTermsOfServices},
    {"Panel_Legal/Button_OfficialRules", &SettingsPopUp::OnClickButtonOfficialRules},
    {"Panel_Account/Button_LinkDevice", &SettingsPopUp::OnClickButtonLinkDevice},
    {"Panel_Account/Button_Facebook", &SettingsPopUp::OnClickButtonFB},
    {"Panel_Account/Button_ChangeName", &SettingsPopUp::OnClickButtonChangeName},
    {"Button_Close", &SettingsPopUp::OnClickButtonClose},
    {"Text_UserID", &SettingsPopUp::OnClickPlayerId},
};

void SettingsPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("SettingsPopUp", false);
  _popup = popup;
  // Without the scene object the references stay empty, and the other methods skip the labels and
  // buttons they cannot reach.
  if (popup != nullptr) {
    SetFadeTrigger(WeakTap(this, &SettingsPopUp::OnClickButtonClose, "close"));
    for (const Binding& b : kButtons)
      UILookup::Widget<engine::Button>(*popup, b.path).onClick.AddListener(engine::Delegate<>(this, b.handler));
    // No state's set holds a language popup.
    UILookup::Widget<engine::Button>(*popup, "Panel_Language/Button_Language").SetInteractable(false);
    _buttonFB = &UILookup::Widget<engine::Button>(*popup, "Panel_Account/Button_Facebook");
    _musicText = &UILookup::Widget<engine::Text>(*popup, "Panel_Sound/Button_Music/Text_NameButton");
    _soundText = &UILookup::Widget<engine::Text>(*popup, "Panel_Sound/Button_Sfx/Text_NameButton");
    _playerNameText = &UILookup::Widget<engine::Text>(*popup, "Text_PlayerName");
    _playerTagText = &UILookup::Widget<engine::Text>(*popup, "Text_UserID");
    _textVersion = &UILookup::Widget<engine::Text>(*popup, "Text_Version");
  }
  Hide();
}

void SettingsPopUp::Show() {
  if (auto help = tutor()) help->Show(TutorPopup::ModeWithSettings);
  ISoundManager& sound = MM::SoundManager();
  // A switch counts as on only at full volume: 1.0 shows on, while 0.5 shows off. The flag picks
  // music with true and sound effects with false.
  showSwitch(_musicText.Get(), sound.GetVolume(true) == 1.0f);
  showSwitch(_soundText.Get(), sound.GetVolume(false) == 1.0f);
  const auto player = MM::PlayerManager().Player();
  if (engine::Text* t = _playerNameText.Get()) t->SetText(player ? player->name.value_or("") : "");
  _playerId = player ? player->uniqID.value_or("") : "";
  // Each opening starts with the ID hidden, whatever the last tap left behind.
  _isIdShown = false;
  showPlayerId();
  if (engine::Text* t = _textVersion.Get()) t->SetText(Main::ClientVersion());
  // A record that already carries an FBAcc locks the button; with no player it can still be
  // pressed.
  if (engine::Button* b = _buttonFB.Get()) b->SetInteractable(player == nullptr || player->FBAcc.value_or("").empty());
  // Both subscriptions are added at Show and dropped at Hide, so a hidden popup hears no changes;
  // Show reads the values afresh instead.
  _subs.Add(MM::PlayerManager().ChangePlayerNameEvent(),
            engine::Event<bool>::Handler(this, &SettingsPopUp::OnChangePlayerNameEvent));
  _subs.Add(MM::DataManager().ChangeStorageUniqIDEvent(),
            engine::Event<const std::string&>::Handler(this, &SettingsPopUp::OnChangePlayerUniqIDEvent));
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
}

void SettingsPopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
  _subs.Clear();
}

void SettingsPopUp::Dispose() {
  _subs.Clear();
  engine::GameObject* popup = _popup.Get();
  // With the scene object gone there is nothing left to unbind. Otherwise each delegate is built
  // again from the same object and handler that Init used, so that it matches the listener to
  // remove.
  if (popup == nullptr) return;
  // The scene's buttons may outlive this popup.
  for (const Binding& b : kButtons)
    if (engine::GameObject* o = popup->FindChild(b.path))
      if (auto* button = o->GetComponent<engine::Button>())
        button->onClick.RemoveListener(engine::Delegate<>(this, b.handler));
}

void SettingsPopUp::showSwitch(engine::Text* label, bool on) {
  if (label == nullptr) return;
  label->SetText(on ? OnString : OffString);
  label->SetColor(on ? OnColor : OffColor);
}

// _playerId keeps the real ID while the placeholder is shown, so a tap can swap the two without
// asking the player record.
void SettingsPopUp::showPlayerId() {
  if (engine::Text* t = _playerTagText.Get()) t->SetText(_isIdShown ? _playerId : HiddenIdText);
}

// The event's flag is ignored; the name is read again from the record.
void SettingsPopUp::OnChangePlayerNameEvent(bool) {
  const auto player = MM::PlayerManager().Player();
  if (engine::Text* t = _playerNameText.Get()) t->SetText(player ? player->name.value_or("") : "");
}

// Whether the ID is visible does not change here, so a hidden ID stays hidden when a new one
// arrives.
void SettingsPopUp::OnChangePlayerUniqIDEvent(const std::string& newId) {
  _playerId = newId;
  showPlayerId();
}

void SettingsPopUp::OnClickPlayerId() {
  click();
  _isIdShown = !_isIdShown;
  showPlayerId();
}

void SettingsPopUp::OnClickButtonMusic() {
  click();
  ISoundManager& sound = MM::SoundManager();
  // This is the new state, not the old one: 1.0 goes to 0, and other volumes go to full, so 0.5
  // becomes 1.0 on the first tap and 0 on the second.
  const bool on = sound.GetVolume(true) != 1.0f;
  sound.VolumeMusic(on ? 1.0f : 0.0f);
  showSwitch(_musicText.Get(), on);
}

void SettingsPopUp::OnClickButtonSFX() {
  // The click is requested before the volume changes, so even the tap that turns the effects off
  // asks for it at the old volume.
  click();
  ISoundManager& sound = MM::SoundManager();
  const bool on = sound.GetVolume(false) != 1.0f;
  sound.VolumeSounds(on ? 1.0f : 0.0f);
  showSwitch(_soundText.Get(), on);
}

void SettingsPopUp::OnClickButtonSupport() {
  click();
  open(&MainSettings::Support);
}

void SettingsPopUp::OnClickButtonPP() {
  click();
  open(&MainSettings::PrivacyPolicy);
}

void SettingsPopUp::OnClickButtonTermsOfServices() {
  click();
  open(&MainSettings::TermsOfService);
}

void SettingsPopUp::OnClickButtonOfficialRules() {
  click();
  open(&MainSettings::OfficialRules);
}

void SettingsPopUp::OnClickButtonDiscord() {
  click();
  open(&MainSettings::DiscordLink);
}

void SettingsPopUp::OnClickButtonLinkDevice() {
  click();
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_RETRIEVE_DATA);
}

// In the main menu the social sign-in service sends the link request itself once the sign-in succeeds; the
// button follows the record at the next Show.
void SettingsPopUp::OnClickButtonFB() {
  click();
  const auto player = MM::PlayerManager().Player();
  // Repeats the test made in Show, because the record may have gained an account since the button
  // was last set.
  if (player != nullptr && !player->FBAcc.value_or("").empty()) return;
  IFacebookManager& social = MM::FacebookManager();
  // An open session or a leftover FBID is logged out first, so that the sign-in below starts anew.
  if (social.IsLogedIn() || !social.FBID().empty()) social.LogOut();
  social.LogInFaceBook();
}

void SettingsPopUp::OnClickButtonChangeName() {
  click();
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_CHANGE_NAME);
}

void SettingsPopUp::OnClickButtonClose() {
  click();
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_SETTINGS);
  // A key that was never stored reads as 0, so by default the tutor moves on to its mode after the
  // settings; another value hides it.
  if (engine::SettingsStore::Instance().GetInt(TutorPopup::DontShowKey, 0) != 0)
    MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_TUTOR);
  else if (auto help = tutor())
    help->Show(TutorPopup::ModeAfterSettings);
}

}  // namespace tolvex
