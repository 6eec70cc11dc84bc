/*
 * Runs a one-button notice: Init ties the button to the handler, and a tap replaces this popup
 * with the club's welcome.
 */
#include "competitions/TwentyFiveCrownCollectPopUp.h"

#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"

namespace tolvex {

TwentyFiveCrownCollectPopUp::TwentyFiveCrownCollectPopUp() : RootElement("TwentyFiveCrownCollectPopUp") {}

// The base Init runs before Root() is dereferenced for the button lookup.
void TwentyFiveCrownCollectPopUp::Init() {
  RootElement::Init();
  UILookup::Widget<engine::Button>(*Root(), "Button_Gotit")
      .onClick.AddListener(WeakTap(this, &TwentyFiveCrownCollectPopUp::OnClickButtonGotIt, "gotit"));
}

void TwentyFiveCrownCollectPopUp::OnClickButtonGotIt() {
  using enum Enumerators::UIElementEnum;
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  IUIManager& ui = MM::UIManager();
  // This notice is hidden before the welcome is shown.
  ui.HidePopup(POPUP_TWENTY_FIVE_CROWN_COLLECT);
  ui.ShowPopup(POPUP_WELCOME_TO_TRILLIONAIRES_CLUB);
}

}  // namespace tolvex
