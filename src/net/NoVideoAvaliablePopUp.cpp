/*
 * Runs a notice popup whose fade trigger and two buttons share one close handler. Init needs the
 * object in the scene before it can bind anything. Closing plays a click and asks the UI manager
 * to hide the popup.
 */
#include "net/NoVideoAvaliablePopUp.h"

#include "core/EnumeratorsUI.h"
#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"

namespace tolvex {

void NoVideoAvaliablePopUp::Init() {
  engine::GameObject* popup = Utilites::Find("NoVideoAvaliablePopUp", false);
  // Stops Init before the dereferences below, so a missing object is reported by name.
  if (popup == nullptr) throw UIObjectMissing("NoVideoAvaliablePopUp");
  _popup = popup;
  const engine::Delegate<> close = WeakTap(this, &NoVideoAvaliablePopUp::OnClickButtonCloseButton, "close");
  SetFadeTrigger(close);
  UILookup::Widget<engine::Button>(*popup, "Panel_Center/CloseButton").onClick.AddListener(close);
  UILookup::Widget<engine::Button>(*popup, "Panel_Center/Button_Ok").onClick.AddListener(close);
  Hide();
}

void NoVideoAvaliablePopUp::Show() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
  // Outside the null test, so PlayAll runs even when the popup object is gone.
  MM::SoundManager().PlayAll();
}

void NoVideoAvaliablePopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
}

void NoVideoAvaliablePopUp::OnClickButtonCloseButton() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_NO_VIDEO_AVALIABLE);
}

}  // namespace tolvex
