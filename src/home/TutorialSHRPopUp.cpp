/*
 * Runs a hint popup over a scene object: Init finds the object, hooks its button and hides it, and
 * Show and Hide then only switch it on and off. The button's handler stores the opt-out if asked
 * and closes through the UI manager.
 */
#include "home/TutorialSHRPopUp.h"

#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Button.h"
#include "trading/WeakTap.h"

namespace tolvex {

void TutorialSHRPopUp::Init() {
  engine::GameObject* root = Utilites::Find("TutorialSHRPopUp", false);
  _root = root;
  _toggle = &UILookup::Widget<engine::Toggle>(*root, "Toggle_DontShowAgain");
  UILookup::Widget<engine::Button>(*root, "Button_GotIt")
      .onClick.AddListener(WeakTap(this, &TutorialSHRPopUp::OnClickButtonGotIt, "gotIt"));
  Hide();
}

void TutorialSHRPopUp::Show() {
  if (engine::GameObject* root = _root.Get()) root->SetActive(true);
}

void TutorialSHRPopUp::Hide() {
  if (engine::GameObject* root = _root.Get()) root->SetActive(false);
}

void TutorialSHRPopUp::OnClickButtonGotIt() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  // The toggle is read only at this press, so switching it on does not store anything by itself.
  if (engine::Toggle* toggle = _toggle.Get(); toggle != nullptr && toggle->IsOn()) {
    engine::SettingsStore& store = engine::SettingsStore::Instance();
    store.SetString(DontShowKey, DontShowValue);
    store.Save();
  }
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_TUTORIAL_S_H_R);
}

}  // namespace tolvex
