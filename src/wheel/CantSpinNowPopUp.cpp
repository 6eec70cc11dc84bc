/*
 * Fills the contest notice and closes it again. Init must have run before SetInfo can change the
 * wording, as it finds the text widget; both buttons and the fade share one close delegate.
 */
#include "wheel/CantSpinNowPopUp.h"

#include "core/IUIManager.h"
#include "core/UILookup.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

CantSpinNowPopUp::CantSpinNowPopUp() : RootElement("CantSpinNowPopUp") {}

void CantSpinNowPopUp::Init() {
  RootElement::Init();
  _popup = Root();
  _textWarning = &UILookup::Widget<engine::Text>(*Root(), "Text_Warning");
  const engine::Delegate<> close = WeakTap(this, &CantSpinNowPopUp::OnClickClose, "close");
  UILookup::Widget<engine::Button>(*Root(), "Button_OK").onClick.AddListener(close);
  UILookup::Widget<engine::Button>(*Root(), "Button_Close").onClick.AddListener(close);
  SetFadeTrigger(close);
  Hide();
}

void CantSpinNowPopUp::SetInfo(bool isSpin) {
  // The wording is set before the popup is requested, so it does not appear with the previous
  // notice.
  if (engine::Text* text = _textWarning.Get()) text->SetText(isSpin ? NoSpinText : NoMoneyText);
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_CANT_SPIN_NOW);
}

void CantSpinNowPopUp::OnClickClose() {
  KeyPress();
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_CANT_SPIN_NOW);
}

}  // namespace tolvex
