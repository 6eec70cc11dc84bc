/*
 * Shows the player's name and crown count when a crown is gained and offers two ways on. Init
 * binds the buttons and keeps the two text references, and each Show fills them afresh from the
 * player record and the prestige popup. Done hides the popup, while Enter changes the application
 * state to the legends.
 */
#include "competitions/LegendLevelUpCelebrationPopUp.h"

#include <memory>

#include "competitions/PrestigeTimePopUp.h"
#include "competitions/StandingsBoard.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "player/Player.h"

namespace tolvex {

LegendLevelUpCelebrationPopUp::LegendLevelUpCelebrationPopUp() : RootElement("LegendLevelUpCelebrationPopUp") {}

void LegendLevelUpCelebrationPopUp::Init() {
  RootElement::Init();
  const engine::GameObject& root = *Root();
  UILookup::Widget<engine::Button>(root, "Panel_Container/Button_EnterClub/EnterButton")
      .onClick.AddListener(WeakTap(this, &LegendLevelUpCelebrationPopUp::OnClickButtonEnterButton, "enter"));
  UILookup::Widget<engine::Button>(root, "Button_Done")
      .onClick.AddListener(WeakTap(this, &LegendLevelUpCelebrationPopUp::OnClickButtonDone, "done"));
  _textPlayerName = &UILookup::Widget<engine::Text>(root, "Panel_Container/Text_PlayerName");
  _textCrownScore = &UILookup::Widget<engine::Text>(root, "Panel_Container/Text_CrownScore");
}

void LegendLevelUpCelebrationPopUp::Show() {
  RootElement::Show();
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  // Without a player record an empty optional is passed, which leaves the choice of a substitute
  // text to ShownName.
  if (engine::Text* name = _textPlayerName.Get())
    name->SetText(StandingsBoard::ShownName(player ? player->name : std::nullopt));
  // The count comes from PrestigeTimePopUp and not from the player record read above, so the two
  // popups agree on the number.
  if (engine::Text* score = _textCrownScore.Get())
    score->SetText(Utilites::FormatLargeNumbers(PrestigeTimePopUp::CrownsAfterAward(), false, 1, 0));
}

void LegendLevelUpCelebrationPopUp::OnClickButtonEnterButton() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  // Unlike Done, this makes no HidePopup call; it only asks for the state change.
  MM::StateManager().ChangeApplicationState(Enumerators::ApplicationState::STATE_LEGENDS);
}

void LegendLevelUpCelebrationPopUp::OnClickButtonDone() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_LEGEND_LEVEL_UP_CELEBRATION);
}

}  // namespace tolvex
