/*
 * Wires the background and two buttons to a single handler, which plays the key sound and asks the
 * UI manager to hide the popup.
 */
#include "competitions/DailyChallengesPopUp.h"

#include "core/IUIManager.h"
#include "core/UILookup.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

DailyChallengesPopUp::DailyChallengesPopUp() : RootElement("DailyChallengesPopUp") {}

void DailyChallengesPopUp::Init() {
  // The base Init comes before the first use of Root(), which is dereferenced below for the button
  // lookups.
  RootElement::Init();
  _popup = Root();
  const engine::GameObject& root = *Root();
  const engine::Delegate<> close = WeakTap(this, &DailyChallengesPopUp::OnClickButtonClose, "close");
  SetFadeTrigger(close);
  UILookup::Widget<engine::Button>(root, "Panel_Container/Button_Close").onClick.AddListener(close);
  UILookup::Widget<engine::Button>(root, "Panel_Container/Button_GoTIt").onClick.AddListener(close);
}

void DailyChallengesPopUp::OnClickButtonClose() {
  KeyPress();
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_DAILY_CHALLENGES);
}

}  // namespace tolvex
