/*
 * Shows what a finished trade brought and, on closing, sends bank notes for its amount. YouBuySold
 * writes the texts and stores that amount in _value, while ShowConfirm passes the prices to the
 * tile, so one trade needs both calls. Init has to come first, because it finds the texts and
 * makes the tile; until then those writes are skipped. The close handler hides the trade popups
 * and then hands _value and the market's buy or sell direction to FlyMoney.
 */
#include "trading/TradeResultPopUp.h"

#include <cmath>
#include <string>

#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "trading/StockTexts.h"

namespace tolvex {

void TradeResultPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("PersonalTradeConfirmPopUp", false);
  _popup = popup;
  // The fade and both buttons share one delegate, so leaving by the large button closes the chain
  // and flies the notes just as the close button does.
  const engine::Delegate<> close = WeakTap(this, &TradeResultPopUp::OnClickButtonClose, "close");
  SetFadeTrigger(close);
  UILookup::Widget<engine::Button>(*popup, "Panel_ClientBuySellLast/Button_Close").onClick.AddListener(close);
  UILookup::Widget<engine::Button>(*popup, "Panel_ClientBuySellLast/Button_BuySell").onClick.AddListener(close);
  _stockPanel = _market->MakeTile(UILookup::Child(*popup, "Panel_ClientBuySellLast/Panel_Stock"), false);
  _textTotal = &UILookup::Widget<engine::Text>(*popup, "Panel_ClientBuySellLast/Text_Total");
  _textTotalScore = &UILookup::Widget<engine::Text>(*popup, "Panel_ClientBuySellLast/Text_TotalScore");
  _textBuySharesScore = &UILookup::Widget<engine::Text>(*popup, "Panel_ClientBuySellLast/Text_BuySharesScore");
}

void TradeResultPopUp::Show() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
}

void TradeResultPopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
}

void TradeResultPopUp::ShowConfirm(float price, float avg) {
  if (_stockPanel) _stockPanel->ShowConfirm(price, avg);
}

void TradeResultPopUp::YouBuySold(uint64_t count, float price, float avg) {
  // The direction comes from the market, not from an argument, so it must still be that of the
  // trade just made.
  const bool buying = _market->IsForBuy();
  const float shares = static_cast<float>(count);
  const std::string verb = buying ? "YOU BOUGHT" : "YOU SOLD";
  if (engine::Text* line = _textBuySharesScore.Get())
    line->SetText(verb + " <color=#FFFB00FF>" + StockTexts::Money(count) + "</color> SHARES");
  std::string heading;
  std::string amount;
  engine::Color colour = StockTexts::Even;
  if (buying) {
    const float invested = shares * price;
    heading = "TOTAL INVESTED";
    amount = "$" + StockTexts::Money(invested);
    colour = StockTexts::Neutral;
    _value = WholeAmount(invested);
  } else {
    // The gain is measured against the booked cost: 10 shares at 12, booked at 10, give 120 - 100
    // = 20 and a "+$" amount. Booked at 15 they give 120 - 150 = -30, written as a plain "$"
    // amount of 30, because the heading and colour carry the sign.
    const float made = shares * price - shares * avg;
    if (made > 0) {
      heading = "YOU MADE";
      amount = "+$" + StockTexts::Money(made);
      colour = StockTexts::Gain;
    } else if (made < 0) {
      heading = "YOU LOST";
      amount = "$" + StockTexts::Money(std::fabs(made));
      colour = StockTexts::Loss;
    } else {
      heading = "TOTAL GAIN/LOSS";
      amount = "$" + StockTexts::Money(uint64_t{0});
    }
    // The whole price times the count, saturating: the notes stand for the trade, not its exact proceeds.
    const uint64_t whole = WholeAmount(price);
    // Testing by division finds an overflow before multiplying, and the zero test keeps that
    // division defined. With a whole price of 12 and 10 shares this stores 120, the size of the
    // sale, even where the gain is only 20.
    _value = whole != 0 && count > UINT64_MAX / whole ? UINT64_MAX : whole * count;
  }
  if (engine::Text* total = _textTotal.Get()) total->SetText(heading);
  if (engine::Text* score = _textTotalScore.Get()) {
    score->SetText(amount);
    score->SetColor(colour);
  }
  _market->ResultShown();
}

void TradeResultPopUp::OnClickButtonClose() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  IUIManager& ui = MM::UIManager();
  using Enumerators::UIElementEnum;
  // The buy and the sell popup are both on the list, so the direction of the trade doesn't matter
  // here.
  for (const UIElementEnum key :
       {UIElementEnum::POPUP_PERSONAL_TRADE_CONFIRM, UIElementEnum::POPUP_PERSONAL_TRADE_NEXT_BUY_SELL,
        UIElementEnum::POPUP_PERSONAL_TRADE_BUY, UIElementEnum::POPUP_PERSONAL_TRADE_SELL,
        UIElementEnum::POPUP_PERSONAL_TRADE_BUY_SELL})
    ui.HidePopup(key);
  // _value was fixed when the result was filled, so popups that clear their choice on hiding can't
  // change the amount that flies.
  _market->FlyMoney(_market->IsForBuy(), _value);
}

}  // namespace tolvex
