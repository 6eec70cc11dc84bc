/*
 * Drives a promo popup whose object name, button paths, popup key and settings key come from
 * _layout, so one body of code can serve different layouts. Init binds the close buttons, the link
 * button and the toggle, then hides the popup. The link handler opens what link() returns and
 * leaves the popup open. The toggle handler writes a flag to the settings store.
 */
#include "net/PromoPopUp.h"

#include "core/IUIManager.h"
#include "core/ISoundManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/UIObjectMissing.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/SettingsStore.h"
#include "engine/platform/LinkOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace tolvex {

namespace {

void click() { MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press); }

}  // namespace

void PromoPopUp::Init() {
  engine::GameObject* popup = Utilites::Find(_layout.root, false);
  if (popup == nullptr) throw UIObjectMissing(_layout.root);
  _popup = popup;
  const engine::Delegate<> close = WeakTap(this, &PromoPopUp::OnClickButtonClose, "close");
  SetFadeTrigger(close);
  for (const char* path : _layout.closeButtons) UILookup::Widget<engine::Button>(*popup, path).onClick.AddListener(close);
  UILookup::Widget<engine::Button>(*popup, _layout.linkButton)
      .onClick.AddListener(WeakTap(this, &PromoPopUp::OnClickButtonLink, "link"));
  auto& toggle = UILookup::Widget<engine::Toggle>(*popup, TogglePath);
  // Set before the binding, so building the popup writes nothing.
  toggle.SetIsOnWithoutNotify(false);
  toggle.onValueChanged.AddListener(WeakTap(this, &PromoPopUp::OnChangeToggle, "toggle"));
  // This child is optional: a layout with a null path skips the step.
  if (_layout.shownAtInit != nullptr) UILookup::Child(*popup, _layout.shownAtInit).SetActive(true);
  Hide();
}

void PromoPopUp::Show() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
}

void PromoPopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
}

void PromoPopUp::OnClickButtonLink() {
  click();
  engine::LinkOpener::Current().Open(link());
}

void PromoPopUp::OnClickButtonClose() {
  click();
  // Hides by the layout's key, so that key must be the one the UI manager knows this popup by.
  MM::UIManager().HidePopup(_layout.key);
}

void PromoPopUp::OnChangeToggle(bool isOn) {
  engine::SettingsStore& store = engine::SettingsStore::Instance();
  // The flag is the inverse of the toggle: switching it on writes 0, switching it off writes 1.
  store.SetInt(_layout.showKey, isOn ? 0 : 1);
  store.Save();
}

}  // namespace tolvex
