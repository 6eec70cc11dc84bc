/*
 * Sends both buttons and the fade trigger through one handler that hides the popup.
 */
#include "wheel/HowToInvestPopUp.h"

#include "core/IUIManager.h"
#include "core/UILookup.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

HowToInvestPopUp::HowToInvestPopUp() : RootElement("HowToInvestPopUp") {}

void HowToInvestPopUp::Init() {
  RootElement::Init();
  _popup = Root();
  const engine::Delegate<> close = WeakTap(this, &HowToInvestPopUp::OnClickClose, "close");
  UILookup::Widget<engine::Button>(*Root(), "Button_Close").onClick.AddListener(close);
  UILookup::Widget<engine::Button>(*Root(), "Button_Ok").onClick.AddListener(close);
  SetFadeTrigger(close);
}

// Hides by way of the UI manager, not by calling Hide on itself.
void HowToInvestPopUp::OnClickClose() {
  KeyPress();
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_HOW_TO_INVEST);
}

}  // namespace tolvex
