/*
 * Lets the player pick with a slider how many held shares to sell, and shows what they cost and
 * what they return. Init binds the widgets, Show fills them from a fresh quote and starts
 * listening for price changes, and Hide ends in Dispose, which undoes that. Slider moves and price
 * changes both go through OnSliderValueChange, which keeps the chosen count and its return in
 * static values shared with SimulatedMarket::selling. Selling passes control to the next popup and
 * trades nothing here.
 */
#include "trading/PersonalTradeSellPopUp.h"

#include <optional>
#include <string>

#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "player/IStockMarketManager.h"
#include "trading/StockTexts.h"

namespace tolvex {

// Listeners are added here and not removed in Dispose, so a second call on the same widgets would
// add them again.
void PersonalTradeSellPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("PersonalTradeSellPopUp", false);
  _popup = popup;
  const engine::Delegate<> close = WeakTap(this, &PersonalTradeSellPopUp::OnClickButtonClose, "close");
  SetFadeTrigger(close);
  UILookup::Widget<engine::Button>(*popup, "Panel_Sell/Button_Close").onClick.AddListener(close);
  UILookup::Widget<engine::Button>(*popup, "Panel_Sell/Button_Sell")
      .onClick.AddListener(WeakTap(this, &PersonalTradeSellPopUp::OnClickButtonSell, "OnClickButtonSell"));
  _sellSlider = &UILookup::Widget<engine::Slider>(*popup, "Panel_Sell/Slider");
  _sellSlider->onValueChanged.AddListener(
      WeakTap(this, &PersonalTradeSellPopUp::OnSliderValueChange, "OnSliderValueChange"));
  _textSharesOwned = &UILookup::Widget<engine::Text>(*popup, "Panel_Sell/InnerPanelParent/Text_SharesOwned");
  _textSharesSelling = &UILookup::Widget<engine::Text>(*popup, "Panel_Sell/InnerPanelParent/Text_SharesSelling");
  _textInvested = &UILookup::Widget<engine::Text>(*popup, "Panel_Sell/InnerPanelParent/Text_Invested");
  _textReturn = &UILookup::Widget<engine::Text>(*popup, "Panel_Sell/InnerPanelParent/Text_Return");
  _textToSell = &UILookup::Widget<engine::Text>(*popup, "Panel_Sell/Slider/Background/Text");
  _imageCompanyLogo = &UILookup::Widget<engine::Image>(*popup, "Panel_Sell/InnerPanelParent/Image_CompanyLogo");
}

void PersonalTradeSellPopUp::Show() {
  if (engine::Image* logo = _imageCompanyLogo.Get()) _market.ShowLogo(*logo);
  const TradeQuote quote = _market.Quote();
  if (engine::Text* owned = _textSharesOwned.Get()) owned->SetText(StockTexts::Money(quote.held));
  // Written directly, so the texts start from zero whether or not the slider reports a change.
  for (engine::Text* text : {_textSharesSelling.Get(), _textToSell.Get(), _textReturn.Get(), _textInvested.Get()})
    if (text != nullptr) text->SetText(StockTexts::Money(uint64_t{0}));
  if (engine::Text* ret = _textReturn.Get()) {
    // With an average of 20, a price of 25 gives Gain and 15 gives Loss; an equal price or no
    // shares held stays Even.
    engine::Color colour = StockTexts::Even;
    if (quote.held != 0 && quote.price > quote.average) colour = StockTexts::Gain;
    if (quote.held != 0 && quote.price < quote.average) colour = StockTexts::Loss;
    ret->SetColor(colour);
  }
  if (engine::Slider* slider = _sellSlider.Get()) {
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(static_cast<float>(quote.held));
    slider->SetValue(0.0f);
  }
  // Each Show adds a subscription that only Dispose clears, so Show and Hide must come in pairs.
  _subs.Add(MM::StockMarketManager().ChangeStocks(), Change(this, &PersonalTradeSellPopUp::OnChangeStocks));
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
}

void PersonalTradeSellPopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
  Dispose();
}

void PersonalTradeSellPopUp::Dispose() {
  // These are static and outlive the popup, so a leftover amount would still be there at the next
  // opening.
  sharesCount = 0;
  sellValue = 0;
  // A notifying change would run OnSliderValueChange in the middle of the reset.
  if (engine::Slider* slider = _sellSlider.Get()) slider->SetValueWithoutNotify(0.0f);
  _subs.Clear();
}

// The step beneath reads the return after this has followed the price: it subscribes later.
void PersonalTradeSellPopUp::OnChangeStocks() { OnSliderValueChange(static_cast<float>(sharesCount)); }

void PersonalTradeSellPopUp::OnSliderValueChange(float value) {
  const TradeQuote quote = _market.Quote();
  const std::optional<TradeAmount> amount = AmountAt(value, quote.price);
  // Without an amount, the previous count, return and texts all stay as they were.
  if (!amount) return;
  // The count is capped at the holding: if the amount has 10 shares and 6 are held, 6 is kept and
  // the return is worked out again for 6.
  sharesCount = amount->shares < quote.held ? amount->shares : quote.held;
  sellValue = sharesCount == amount->shares ? amount->value : AmountAt(static_cast<float>(sharesCount), quote.price)->value;
  const std::string selling = StockTexts::Money(value);
  if (engine::Text* text = _textSharesSelling.Get()) text->SetText(selling);
  if (engine::Text* text = _textToSell.Get()) text->SetText(selling);
  if (engine::Text* text = _textInvested.Get())
    text->SetText(StockTexts::Money(quote.average * static_cast<float>(sharesCount)));
  if (engine::Text* text = _textReturn.Get()) text->SetText(StockTexts::Money(sellValue));
}

void PersonalTradeSellPopUp::OnClickButtonClose() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_PERSONAL_TRADE_SELL);
}

void PersonalTradeSellPopUp::OnClickButtonSell() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  // A return of zero, as after the reset, goes no further.
  if (sellValue == 0) return;
  // Set before the next popup opens, so the sell direction is already in place when it shows.
  MM::StockMarketManager().IsForBuy(false);
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_PERSONAL_TRADE_NEXT_BUY_SELL);
}

}  // namespace tolvex
