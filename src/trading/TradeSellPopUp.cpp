/*
 * Lets the player pick how many held shares to sell and keeps the matching return up to date.
 * Slider moves and price changes both end in OnSliderValueChange, which stores the count and
 * return in the market's selling choice and rewrites the texts. Show resets the widgets and
 * subscribes to price changes; Hide runs Dispose, which clears the choice and the subscription.
 * The sell button only sets the direction and opens the next step, which reads the stored choice.
 */
#include "trading/TradeSellPopUp.h"

#include <optional>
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

void TradeSellPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("PersonalTradeSellPopUp", false);
  _popup = popup;
  const engine::Delegate<> close = WeakTap(this, &TradeSellPopUp::OnClickButtonClose, "close");
  SetFadeTrigger(close);
  UILookup::Widget<engine::Button>(*popup, "Panel_Sell/Button_Close").onClick.AddListener(close);
  UILookup::Widget<engine::Button>(*popup, "Panel_Sell/Button_Sell")
      .onClick.AddListener(WeakTap(this, &TradeSellPopUp::OnClickButtonSell, "OnClickButtonSell"));
  _sellSlider = &UILookup::Widget<engine::Slider>(*popup, "Panel_Sell/Slider");
  _sellSlider->onValueChanged.AddListener(WeakTap(this, &TradeSellPopUp::OnSliderValueChange, "OnSliderValueChange"));
  _textSharesOwned = &UILookup::Widget<engine::Text>(*popup, "Panel_Sell/InnerPanelParent/Text_SharesOwned");
  _textSharesSelling = &UILookup::Widget<engine::Text>(*popup, "Panel_Sell/InnerPanelParent/Text_SharesSelling");
  _textInvested = &UILookup::Widget<engine::Text>(*popup, "Panel_Sell/InnerPanelParent/Text_Invested");
  _textReturn = &UILookup::Widget<engine::Text>(*popup, "Panel_Sell/InnerPanelParent/Text_Return");
  _textToSell = &UILookup::Widget<engine::Text>(*popup, "Panel_Sell/Slider/Background/Text");
  _imageCompanyLogo = &UILookup::Widget<engine::Image>(*popup, "Panel_Sell/InnerPanelParent/Image_CompanyLogo");
}

void TradeSellPopUp::Show() {
  if (engine::Image* logo = _imageCompanyLogo.Get()) _market->ShowLogo(*logo);
  const TradeQuote quote = _market->Quote();
  if (engine::Text* owned = _textSharesOwned.Get()) owned->SetText(StockTexts::Money(quote.held));
  // A fresh opening has nothing selected, so the four amounts that depend on the slider start at
  // zero.
  for (engine::Text* text : {_textSharesSelling.Get(), _textToSell.Get(), _textReturn.Get(), _textInvested.Get()})
    if (text != nullptr) text->SetText(StockTexts::Money(uint64_t{0}));
  if (engine::Text* ret = _textReturn.Get()) {
    engine::Color colour = StockTexts::Even;
    // The colour compares the price with the average cost, not with the amount selected: a price
    // of 12 against an average of 10 gives the gain colour even at zero shares. With nothing held,
    // or with equal prices, it stays even.
    if (quote.held != 0 && quote.price > quote.average) colour = StockTexts::Gain;
    if (quote.held != 0 && quote.price < quote.average) colour = StockTexts::Loss;
    ret->SetColor(colour);
  }
  if (engine::Slider* slider = _sellSlider.Get()) {
    slider->SetMinValue(0.0f);
    // The upper end is the holding at the time of opening; with no shares held the range shrinks
    // to zero.
    slider->SetMaxValue(static_cast<float>(quote.held));
    slider->SetValue(0.0f);
  }
  // Each Show adds a subscription, which Dispose removes, so a hidden popup no longer recomputes
  // on price changes.
  _subs.Add(_market->ChangeStocks(), engine::Delegate<>(this, &TradeSellPopUp::OnChangeStocks));
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
}

void TradeSellPopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
  Dispose();
}

void TradeSellPopUp::Dispose() {
  _market->Selling().Clear();
  // The choice has just been cleared, and a notification from this reset would run the slider
  // handler and write to it again.
  if (engine::Slider* slider = _sellSlider.Get()) slider->SetValueWithoutNotify(0.0f);
  _subs.Clear();
}

// The step beneath reads the return after this has followed the price: it subscribes later.
void TradeSellPopUp::OnChangeStocks() { OnSliderValueChange(static_cast<float>(_market->Selling().sharesCount)); }

// Turns a slider position into a stored choice at the current quote. The price handler calls it
// with the stored count, so a new price changes the return while the number of shares stays put.
void TradeSellPopUp::OnSliderValueChange(float value) {
  const TradeQuote quote = _market->Quote();
  const std::optional<TradeAmount> amount = AmountAt(value, quote.price);
  // Without an amount for this value and price, the previous choice and texts remain as they were.
  if (!amount) return;
  TradeChoice& choice = _market->Selling();
  // A count above the holding is replaced by the amount for the whole holding: with 5 shares held,
  // a request for 8 is recomputed for 5. If that gives no amount either, an empty one is stored.
  choice.Set(amount->shares <= quote.held ? *amount : AmountAt(static_cast<float>(quote.held), quote.price).value_or(TradeAmount{}),
             _market->WholeAmounts());
  const std::string selling = StockTexts::Money(value);
  if (engine::Text* text = _textSharesSelling.Get()) text->SetText(selling);
  if (engine::Text* text = _textToSell.Get()) text->SetText(selling);
  // This is what the chosen shares cost at their average, so 5 shares averaging 10 show 50
  // whatever the current price; the return below follows the price.
  if (engine::Text* text = _textInvested.Get())
    text->SetText(StockTexts::Money(quote.average * static_cast<float>(choice.sharesCount)));
  if (engine::Text* text = _textReturn.Get()) text->SetText(StockTexts::Money(choice.amount));
}

void TradeSellPopUp::OnClickButtonClose() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_PERSONAL_TRADE_SELL);
}

void TradeSellPopUp::OnClickButtonSell() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  // With no return there is nothing to confirm, so the tap only makes its sound.
  if (!(_market->Selling().amount > 0)) return;
  // The direction must be set before the step opens, because the step chooses its texts and its
  // choice by it.
  _market->IsForBuy(false);
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_PERSONAL_TRADE_NEXT_BUY_SELL);
}

}  // namespace tolvex
