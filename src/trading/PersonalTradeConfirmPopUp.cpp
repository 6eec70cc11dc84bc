/*
 * Tells the player how a trade ended: shares bought or sold, and the sum invested or the gain or
 * loss made. The step popup calls YouBuySold to fill the texts, has the popup shown, then calls
 * ShowConfirm for the stock panel. YouBuySold takes the trade's direction from IsForBuy, which
 * must still be the one the trade was made with. Closing the result closes the chain of trade
 * popups that led to it.
 */
#include "trading/PersonalTradeConfirmPopUp.h"

#include <cmath>
#include <string>

#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "player/IStockMarketManager.h"
#include "trading/PersonalTradePage.h"
#include "trading/StockTexts.h"
#include "trading/TradeMarket.h"
#include "wheel/NiceInvestingPopUp.h"

namespace tolvex {

void PersonalTradeConfirmPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("PersonalTradeConfirmPopUp", false);
  _popup = popup;
  const engine::Delegate<> close = WeakTap(this, &PersonalTradeConfirmPopUp::OnClickButtonClose, "close");
  SetFadeTrigger(close);
  UILookup::Widget<engine::Button>(*popup, "Panel_ClientBuySellLast/Button_Close").onClick.AddListener(close);
  UILookup::Widget<engine::Button>(*popup, "Panel_ClientBuySellLast/Button_BuySell").onClick.AddListener(close);
  _stockPanel = std::make_unique<StockPanel>(UILookup::Child(*popup, "Panel_ClientBuySellLast/Panel_Stock"));
  _textTotal = &UILookup::Widget<engine::Text>(*popup, "Panel_ClientBuySellLast/Text_Total");
  _textTotalScore = &UILookup::Widget<engine::Text>(*popup, "Panel_ClientBuySellLast/Text_TotalScore");
  _textBuySharesScore = &UILookup::Widget<engine::Text>(*popup, "Panel_ClientBuySellLast/Text_BuySharesScore");
}

void PersonalTradeConfirmPopUp::Show() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
}

void PersonalTradeConfirmPopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
}

void PersonalTradeConfirmPopUp::ShowConfirm(float price, float avg) {
  if (_stockPanel) _stockPanel->ShowConfirm(price, avg);
}

// The price and average must be those from before the trade, because a sale that empties the
// holding resets its average. Selling 10 shares at 15 with an average of 12 gives 150 - 120, a
// gain of 30.
void PersonalTradeConfirmPopUp::YouBuySold(uint64_t count, float price, float avg) {
  const bool buying = MM::StockMarketManager().IsForBuy();
  engine::Text* total = _textTotal.Get();
  engine::Text* score = _textTotalScore.Get();
  const float shares = static_cast<float>(count);
  std::string verb = buying ? "YOU BOUGHT" : "YOU SOLD";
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
    const float made = shares * price - shares * avg;
    if (made > 0) {
      heading = "YOU MADE";
      amount = "+$" + StockTexts::Money(made);
      colour = StockTexts::Gain;
    } else if (made < 0) {
      heading = "YOU LOST";
      // The heading already says that money was lost, so the amount goes without a sign.
      amount = "$" + StockTexts::Money(std::fabs(made));
      colour = StockTexts::Loss;
    } else {
      heading = "TOTAL GAIN/LOSS";
      amount = "$" + StockTexts::Money(uint64_t{0});
    }
    // The whole price times the count, saturating: the notes stand for the trade, not its exact proceeds.
    const uint64_t whole = WholeAmount(price);
    // The division tests for overflow before multiplying: with a whole price of 2, a count of 2^63
    // is above UINT64_MAX / 2 and gives UINT64_MAX. A whole price of 0 skips the division and
    // gives 0.
    _value = whole != 0 && count > UINT64_MAX / whole ? UINT64_MAX : whole * count;
  }
  if (total != nullptr) total->SetText(heading);
  if (score != nullptr) {
    score->SetText(amount);
    score->SetColor(colour);
  }
  // A trade changes the Tolvex cash: the pages check the next vanity item again.
  NiceInvestingPopUp::isShow = true;
  // While this flag is true CheckBuyNextItem returns at once; cleared, it lets the offer come up
  // again.
  PersonalTradePage::isNextItemWasShown = false;
}

void PersonalTradeConfirmPopUp::OnClickButtonClose() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  IUIManager& ui = MM::UIManager();
  using Enumerators::UIElementEnum;
  // Both sliders are listed, so the way the trade went need not be known here.
  for (const UIElementEnum key :
       {UIElementEnum::POPUP_PERSONAL_TRADE_CONFIRM, UIElementEnum::POPUP_PERSONAL_TRADE_NEXT_BUY_SELL,
        UIElementEnum::POPUP_PERSONAL_TRADE_BUY, UIElementEnum::POPUP_PERSONAL_TRADE_SELL,
        UIElementEnum::POPUP_PERSONAL_TRADE_BUY_SELL})
    ui.HidePopup(key);
}

}  // namespace tolvex
