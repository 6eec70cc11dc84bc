/*
 * Runs the help popup through animator states picked by opening mode, screen and whether the panel
 * is open. Init finds the widgets, wires the buttons and hides the popup; Show(int) stores the
 * mode and asks the UI manager for the popup, while Show() plays the opening state and decides
 * whether the player may close it. The mode then steers the fold and close buttons until Hide sets
 * it back to plain.
 */
#include "home/TutorPopup.h"

#include <functional>
#include <memory>

#include "content/ContentTables.h"
#include "core/ISoundManager.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/video/VideoPlayer.h"
#include "trading/WeakTap.h"

namespace tolvex {

namespace {

bool atHome() { return MM::StateManager().AppState() == Enumerators::ApplicationState::STATE_MAIN_MENU; }

void click() { MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press); }

}  // namespace

void TutorPopup::Init() {
  engine::GameObject* root = Utilites::Find("TutorPopup", false);
  _root = root;
  _animator = &UILookup::Widget<engine::Animator>(*root, "Panel_Tutor");
  engine::Toggle& toggle = UILookup::Widget<engine::Toggle>(*root, "Panel_Tutor/Panel_View/Toggle_DontShowAgain");
  toggleDoNotShowAgain = &toggle;
  // Starts off whatever the store holds; setting it without notifying keeps this from counting as
  // the player's choice.
  toggle.SetIsOnWithoutNotify(false);
  std::weak_ptr<UIElement> weak = weak_from_this();
  toggle.onValueChanged.AddListener(std::function<void(bool)>([weak, this](bool value) {
    if (weak.lock()) OnChangeToggle(value);
  }));
  _buttonClose = &UILookup::Child(*root, "Panel_Tutor/Panel_View/Button_Close");
  const auto bind = [this, root](const char* path, void (TutorPopup::*operation)()) {
    UILookup::Widget<engine::Button>(*root, path).onClick.AddListener(WeakTap(this, operation, path));
  };
  bind("Panel_Tutor/Panel_View/Panel_Earn/Button_Earn", &TutorPopup::OnClickButtonEarn);
  bind("Panel_Tutor/Panel_View/Panel_Earn (1)/Button_NetWorth", &TutorPopup::OnClickButtonNetWorth);
  bind("Panel_Tutor/Panel_View/Panel_Earn (2)/Button_MyStocks", &TutorPopup::OnClickButtonMyStocks);
  bind("Panel_Tutor/Panel_SmallTutor/Button_Tutorial", &TutorPopup::OnClickButtonTutorial);
  bind("Panel_Tutor/Panel_View/Button_Close", &TutorPopup::OnClickButtonClose);
  Hide();
}

void TutorPopup::Show(int mode) {
  num = mode;
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_TUTOR);
}

void TutorPopup::Show() {
  if (engine::GameObject* root = _root.Get()) root->SetActive(true);
  if (num != ModePlain) {
    // Mode 2 plays "Start2" and mode 3 "Start3". Mode 3 counts for the opening only: it then drops
    // to plain, so the fold button uses the plain states.
    play("Start" + std::to_string(num));
    if (num == ModeAfterSettings) num = ModePlain;
  } else {
    play(atHome() ? "Start" : "Start1");
  }
  const bool closable = num != ModeWithSettings;
  if (engine::Toggle* toggle = toggleDoNotShowAgain.Get()) toggle->gameObject().SetActive(closable);
  if (engine::GameObject* close = _buttonClose.Get()) close->SetActive(closable);
}

void TutorPopup::Hide() {
  num = ModePlain;
  if (engine::GameObject* root = _root.Get()) root->SetActive(false);
}

void TutorPopup::play(const std::string& state) {
  if (engine::Animator* animator = _animator.Get()) animator->Play(state);
}

// The movie list must have an entry at this index, as at() throws std::out_of_range otherwise.
void TutorPopup::playMovie(std::size_t index) {
  click();
  engine::VideoPlayer::Current().Play(ContentTables::Shared().playerDefaults.videos.at(index),
                                      engine::VideoScaling::StretchToFill);
}

// The movie list is not in button order: net worth takes the third entry and stocks the second.
void TutorPopup::OnClickButtonEarn() { playMovie(0); }
void TutorPopup::OnClickButtonNetWorth() { playMovie(2); }
void TutorPopup::OnClickButtonMyStocks() { playMovie(1); }

void TutorPopup::OnClickButtonTutorial() {
  click();
  const bool plain = num == ModePlain;
  if (!_isOpen) {
    // Outside the main menu the names run the other way: opening plays "Hide1" and folding shut
    // "Show1", and in mode 2 likewise "Hide2" and "Show2".
    play(plain ? (atHome() ? "Show" : "Hide1") : "Hide" + std::to_string(num));
    _isOpen = true;
    return;
  }
  play(plain ? (atHome() ? "Hide" : "Show1") : "Show" + std::to_string(num));
  _isOpen = false;
  // Folding shut with the toggle on also closes the popup, except in mode 2, which
  // OnClickButtonClose leaves open.
  if (engine::Toggle* toggle = toggleDoNotShowAgain.Get(); toggle != nullptr && toggle->IsOn()) OnClickButtonClose();
}

void TutorPopup::OnClickButtonClose() {
  click();
  if (num != ModeWithSettings) MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_TUTOR);
}

void TutorPopup::OnChangeToggle(bool value) {
  engine::SettingsStore& store = engine::SettingsStore::Instance();
  store.SetInt(DontShowKey, value ? 1 : 0);
  store.Save();
}

}  // namespace tolvex
