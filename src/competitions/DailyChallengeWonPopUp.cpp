/*
 * Shows the daily bonus and credits it when the player leaves through either button. Show fixes
 * the amount, and both buttons lead through OnClickButtonClose to GetBonus, which pays that amount
 * and hides the popup. The _haveDaily flag links the two: once set, the amount is no longer
 * renewed or paid.
 */
#include "competitions/DailyChallengeWonPopUp.h"

#include <memory>
#include <string>

#include "content/ContentTables.h"
#include "core/IPlayerManager.h"
#include "core/IUIManager.h"
#include "core/UILookup.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/ActionParam.h"
#include "player/Player.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

DailyChallengeWonPopUp::DailyChallengeWonPopUp() : RootElement("DailyChallengeWonPopUp") {}

void DailyChallengeWonPopUp::Init() {
  RootElement::Init();
  _popup = Root();
  const engine::GameObject& root = *Root();
  // The background gets the empty handler, so a tap there neither closes the popup nor credits
  // anything.
  SetFadeTrigger(WeakTap(this, &DailyChallengeWonPopUp::OnClickButtonC, "background"));
  const engine::Delegate<> credit = WeakTap(this, &DailyChallengeWonPopUp::OnClickButtonClose, "credit");
  UILookup::Widget<engine::Button>(root, "Panel_Container/Button_Close").onClick.AddListener(credit);
  UILookup::Widget<engine::Button>(root, "Panel_Container/Button_Collect").onClick.AddListener(credit);
  _textValue = &UILookup::Widget<engine::Text>(root, "Panel_Container/Container_Header/Text_Value");
}

int64_t DailyChallengeWonPopUp::GetFcValue() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player == nullptr) return 0;
  int64_t open = 0;
  // With a DailyBonusFc of 5, four clients and one of them closed, the result is 5 * 3 = 15.
  for (const Client& client : player->clients)
    if (client.status != Enumerators::ClientStatus::CLOSED) ++open;
  return ContentTables::Shared().clientTable.DailyBonusFc * open;
}

void DailyChallengeWonPopUp::Show() {
  if (!_haveDaily) _amount = GetFcValue();
  if (engine::Text* text = _textValue.Get()) text->SetText(std::to_string(GetFcValue()));
  RootElement::Show();
}

void DailyChallengeWonPopUp::OnClickButtonClose() {
  KeyPress();
  GetBonus();
}

void DailyChallengeWonPopUp::GetBonus() {
  if (!_haveDaily) {
    // Set before the credit, so a second call arriving during ChangePlayerData cannot pay again.
    _haveDaily = true;
    MM::PlayerManager().ChangePlayerData("ChangeFC", {_amount, true});
  }
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_DAILY_CHALLENGE_WON);
}

}  // namespace tolvex
