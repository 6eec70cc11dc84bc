/*
 * Runs the slider with which the player picks how many shares to buy. The current quote sets the
 * price texts and the slider's upper end; moving the slider turns its value into a share count and
 * a cost. Both are kept in sharesCount and priceValue, statics that the next step reads to ask its
 * question and make the trade. Show subscribes to stock changes, and Hide, through Dispose, resets
 * the choice and unsubscribes.
 */
#include "trading/PersonalTradeBuyPopUp.h"

#include <optional>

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

void PersonalTradeBuyPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("PersonalTradeBuyPopUp", false);
  _popup = popup;
  const engine::Delegate<> close = WeakTap(this, &PersonalTradeBuyPopUp::OnClickButtonClose, "close");
  SetFadeTrigger(close);
  UILookup::Widget<engine::Button>(*popup, "Panel_Buy/Button_Close").onClick.AddListener(close);
  UILookup::Widget<engine::Button>(*popup, "Panel_Buy/Button_Buy")
      .onClick.AddListener(WeakTap(this, &PersonalTradeBuyPopUp::OnClickButtonBuy, "OnClickButtonBuy"));
  _buySlider = &UILookup::Widget<engine::Slider>(*popup, "Panel_Buy/Slider");
  _buySlider->onValueChanged.AddListener(
      WeakTap(this, &PersonalTradeBuyPopUp::OnSliderValueChange, "OnSliderValueChange"));
  _textInvest = &UILookup::Widget<engine::Text>(*popup, "Panel_Buy/InnerPanelParent/Text_Invest");
  _textShares = &UILookup::Widget<engine::Text>(*popup, "Panel_Buy/InnerPanelParent/Text_Shares");
  _textPrice = &UILookup::Widget<engine::Text>(*popup, "Panel_Buy/InnerPanelParent/Text_PriceOddsText");
  _textChange = &UILookup::Widget<engine::Text>(*popup, "Panel_Buy/InnerPanelParent/Text_Change");
  _textToBuy = &UILookup::Widget<engine::Text>(*popup, "Panel_Buy/Slider/Background/Text");
  _imageCompanyLogo = &UILookup::Widget<engine::Image>(*popup, "Panel_Buy/InnerPanelParent/Image_CompanyLogo");
  _imageArrow = &UILookup::Widget<engine::Image>(*popup, "Panel_Buy/InnerPanelParent/Image_Arrow");
}

// The texts start at 0, matching the count and value that Dispose clears. SetData runs before the
// subscription, so that the popup has a price and a slider range without waiting for the next
// stock change.
void PersonalTradeBuyPopUp::Show() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
  if (engine::Image* logo = _imageCompanyLogo.Get()) _market.ShowLogo(*logo);
  for (engine::Text* text : {_textInvest.Get(), _textShares.Get(), _textToBuy.Get()})
    if (text != nullptr) text->SetText(Utilites::IntFormat(0));
  SetData(_market.Quote());
  _subs.Add(MM::StockMarketManager().ChangeStocks(), Change(this, &PersonalTradeBuyPopUp::OnChangeStocks));
}

void PersonalTradeBuyPopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
  Dispose();
}

// The slider is set without notifying, since a notification would run OnSliderValueChange and
// rewrite the texts and both values just cleared.
void PersonalTradeBuyPopUp::Dispose() {
  sharesCount = 0;
  priceValue = 0;
  if (engine::Slider* slider = _buySlider.Get()) slider->SetValueWithoutNotify(0.0f);
  _subs.Clear();
}

void PersonalTradeBuyPopUp::OnChangeStocks() { SetData(_market.Quote()); }

void PersonalTradeBuyPopUp::SetData(const TradeQuote& quote) {
  engine::Text* price = _textPrice.Get();
  engine::Text* change = _textChange.Get();
  engine::Image* arrow = _imageArrow.Get();
  if (price != nullptr) price->SetText(StockTexts::Number(quote.price));
  engine::Color colour = StockTexts::Even;
  bool arrowShown = false;
  // With shares held, the price is compared with their average: at price 60 and average 50 the
  // texts take the gain colour and the arrow points up; at 40 it is the loss colour and the arrow
  // is turned over. Equal prices, or nothing held, leave the even colour and no arrow.
  if (quote.held != 0) {
    if (change != nullptr) change->SetText(StockTexts::Percent(StockTexts::ChangePercent(quote.price, quote.average)));
    if (quote.price != quote.average) {
      const bool up = quote.price > quote.average;
      colour = up ? StockTexts::Gain : StockTexts::Loss;
      arrowShown = true;
      if (arrow != nullptr) {
        arrow->SetColor(colour);
        arrow->transform().localEulerAngles.x = up ? 0.0f : 180.0f;
      }
    }
  } else if (change != nullptr) {
    change->SetText(StockTexts::Percent(0.0f));
  }
  if (price != nullptr) price->SetColor(colour);
  if (change != nullptr) change->SetColor(colour);
  if (arrow != nullptr && arrow->gameObject().ActiveSelf() != arrowShown) arrow->gameObject().SetActive(arrowShown);
  if (engine::Slider* slider = _buySlider.Get()) {
    slider->SetMinValue(0.0f);
    // The slider ends at what the cash pays for: 1000 in cash at a price of 50 gives 20 shares. A
    // price of 0 gives an upper end of 0 instead of a division by zero.
    const float affordable = quote.price > 0 ? static_cast<float>(_market.Cash()) / quote.price : 0.0f;
    slider->SetMaxValue(static_cast<float>(WholeAmount(affordable)));
  }
}

void PersonalTradeBuyPopUp::OnSliderValueChange(float value) {
  const std::optional<TradeAmount> amount = AmountAt(value, _market.Quote().price);
  // Without an amount the last valid count, value and texts stay as they are.
  if (!amount) return;
  sharesCount = amount->shares;
  priceValue = amount->value;
  const std::string money = StockTexts::Money(priceValue);
  if (engine::Text* text = _textToBuy.Get()) text->SetText(money);
  if (engine::Text* text = _textInvest.Get()) text->SetText(money);
  if (engine::Text* text = _textShares.Get()) text->SetText(StockTexts::Money(sharesCount));
}

void PersonalTradeBuyPopUp::OnClickButtonClose() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_PERSONAL_TRADE_BUY);
}

void PersonalTradeBuyPopUp::OnClickButtonBuy() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  // With nothing chosen there is nothing to confirm. Otherwise the direction must be set before
  // the next popup opens, because its Show reads IsForBuy.
  if (priceValue == 0) return;
  MM::StockMarketManager().IsForBuy(true);
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_PERSONAL_TRADE_NEXT_BUY_SELL);
}

}  // namespace tolvex
