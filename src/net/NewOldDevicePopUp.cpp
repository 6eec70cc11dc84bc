/*
 * Wires a popup with two choices to the code popup, and switches its own scene object on and off.
 * Init finds that object by name and binds the buttons. Either choice then closes this popup
 * through the UI manager, puts the code popup into one of its two modes and opens it. The close
 * handler, shared by the fade trigger and the close button, only hides.
 */
#include "net/NewOldDevicePopUp.h"

#include "core/EnumeratorsUI.h"
#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "net/CodePopUp.h"

namespace tolvex {

namespace {

using Enumerators::UIElementEnum;

void click() { MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press); }

// The mode is set before the show request, so the code popup opens already in it. If the manager
// gives no CodePopUp, only the mode call is skipped.
void showCode(void (CodePopUp::*mode)()) {
  IUIManager& ui = MM::UIManager();
  ui.HidePopup(UIElementEnum::POPUP_NEWOLD_DEVICE);
  if (auto code = ui.GetUIClass<CodePopUp>(UIElementEnum::POPUP_CODE)) ((*code).*mode)();
  ui.ShowPopup(UIElementEnum::POPUP_CODE);
}

}  // namespace

void NewOldDevicePopUp::Init() {
  engine::GameObject* popup = Utilites::Find("NewOldDevicePopUp", false);
  _popup = popup;
  // When the scene has no such object, nothing is bound and Init still completes.
  if (popup != nullptr) {
    SetFadeTrigger(WeakTap(this, &NewOldDevicePopUp::OnClickButtonClose, "close"));
    UILookup::Widget<engine::Button>(*popup, "Button_NewDevice")
        .onClick.AddListener(WeakTap(this, &NewOldDevicePopUp::OnClickButtonNewDevice, "new"));
    UILookup::Widget<engine::Button>(*popup, "Button_OldDevice")
        .onClick.AddListener(WeakTap(this, &NewOldDevicePopUp::OnClickButtonOldDevice, "old"));
    UILookup::Widget<engine::Button>(*popup, "Button_Close")
        .onClick.AddListener(WeakTap(this, &NewOldDevicePopUp::OnClickButtonClose, "close"));
  }
  Hide();
}

void NewOldDevicePopUp::Show() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
}

void NewOldDevicePopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
}

void NewOldDevicePopUp::OnClickButtonOldDevice() {
  click();
  showCode(&CodePopUp::ShowForOldDevice);
}

void NewOldDevicePopUp::OnClickButtonNewDevice() {
  click();
  showCode(&CodePopUp::ShowForNewDevice);
}

void NewOldDevicePopUp::OnClickButtonClose() {
  click();
  MM::UIManager().HidePopup(UIElementEnum::POPUP_NEWOLD_DEVICE);
}

}  // namespace tolvex
