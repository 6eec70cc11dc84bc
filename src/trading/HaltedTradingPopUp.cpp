/*
 * Fills and opens the halted trading notice, and moves on to the prestige popup when collect is
 * tapped. Init has to run first, since it binds the widgets that Show writes to. The references
 * are tested at each use, so a widget that is gone is skipped.
 */
#include "trading/HaltedTradingPopUp.h"

#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "player/Player.h"
#include "player/IStockMarketManager.h"
#include "trading/WeakTap.h"

namespace tolvex {

void HaltedTradingPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("HaltedTradingPopUp", false);
  _popup = popup;
  _buttonCollect = &UILookup::Widget<engine::Button>(*popup, "Button_Collect");
  _textPlayerName = &UILookup::Widget<engine::Text>(*popup, "Panel_Container/Text_PlayerName");
  _textCrownScore = &UILookup::Widget<engine::Text>(*popup, "Panel_Container/Text_CrownScore");
  _imagePlayerCrown = &UILookup::Widget<engine::Image>(*popup, "Panel_Container/Image_PlayerCrown");
  _buttonCollect->onClick.AddListener(WeakTap(this, &HaltedTradingPopUp::OnClickButtonCollect, "collect"));
  Hide();
}

void HaltedTradingPopUp::Show() {
  IStockMarketManager& market = MM::StockMarketManager();
  market.NeedToShowHaltedTrading(false);
  // Read once, so that the score text and the crown's colour agree: 0 gives the grey crown, 1 or
  // more the gold one.
  const uint64_t crowns = market.CatchCrown();
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  // A missing player or a player without a name leaves the text blank.
  if (engine::Text* name = _textPlayerName.Get()) name->SetText(player ? player->name.value_or("") : "");
  if (engine::Text* score = _textCrownScore.Get()) score->SetText(Utilites::FormatLargeNumbers(crowns, false, 1, 0));
  if (engine::Image* crown = _imagePlayerCrown.Get()) crown->SetColor(crowns != 0 ? GoldCrown : GreyCrown);
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
}

void HaltedTradingPopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
}

void HaltedTradingPopUp::OnClickButtonCollect() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  IUIManager& ui = MM::UIManager();
  // The notice is hidden before the next popup is shown, so the two are not stacked.
  ui.HidePopup(Enumerators::UIElementEnum::POPUP_HALTED_TRADING);
  ui.ShowPopup(Enumerators::UIElementEnum::POPUP_PRESTIGE_TIME);
}

}  // namespace tolvex
