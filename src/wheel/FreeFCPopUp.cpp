/*
 * Wires the collect button to a single handler that adds GiftFc to the player's FC through the
 * player manager and then hides the popup.
 */
#include "wheel/FreeFCPopUp.h"

#include "core/IPlayerManager.h"
#include "core/IUIManager.h"
#include "core/UILookup.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "player/ActionParam.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

FreeFCPopUp::FreeFCPopUp() : RootElement("FreeFCPopUp") {}

void FreeFCPopUp::Init() {
  RootElement::Init();
  UILookup::Widget<engine::Button>(*Root(), "Panel_Center/Button_Collect")
      .onClick.AddListener(WeakTap(this, &FreeFCPopUp::OnClickCollect, "collect"));
  Hide();
}

void FreeFCPopUp::OnClickCollect() {
  KeyPress();
  // The flag true makes this an addition; a charge sends the same action with false.
  MM::PlayerManager().ChangePlayerData("ChangeFC", {GiftFc, true});
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_FREE_F_C);
}

}  // namespace tolvex
