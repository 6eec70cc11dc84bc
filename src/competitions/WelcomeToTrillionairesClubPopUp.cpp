/*
 * Runs the club welcome, whose single button plays the key sound and closes the popup without
 * opening another or sending anything.
 */
#include "competitions/WelcomeToTrillionairesClubPopUp.h"

#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"

namespace tolvex {

WelcomeToTrillionairesClubPopUp::WelcomeToTrillionairesClubPopUp() : RootElement("WelcomeToTrillionairesClubPopUp") {}

// The base Init runs before Root() is dereferenced, and the button is looked up by its path below
// that root.
void WelcomeToTrillionairesClubPopUp::Init() {
  RootElement::Init();
  UILookup::Widget<engine::Button>(*Root(), "Panel_Container/Button_Collect")
      .onClick.AddListener(WeakTap(this, &WelcomeToTrillionairesClubPopUp::OnClickButtonCollect, "collect"));
}

// No award is made here, so closing the popup changes no player data.
void WelcomeToTrillionairesClubPopUp::OnClickButtonCollect() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_WELCOME_TO_TRILLIONAIRES_CLUB);
}

}  // namespace tolvex
