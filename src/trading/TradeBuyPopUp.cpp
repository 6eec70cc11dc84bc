/*
 * Lets the player pick a number of shares on a slider and passes the pick on to the next step.
 * Init finds the widgets and wires the taps, Show fills them from the market's quote and
 * subscribes to stock changes, and a slider move writes shares and cost into the market's buying
 * choice. The Buy button reads that choice back before it opens the next popup. Hide ends in
 * Dispose, which clears the choice and the subscription.
 */
#include "trading/TradeBuyPopUp.h"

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

void TradeBuyPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("PersonalTradeBuyPopUp", false);
  _popup = popup;
  // One delegate serves the fade and the close button, so both ways out play the sound and go
  // through the UI manager.
  const engine::Delegate<> close = WeakTap(this, &TradeBuyPopUp::OnClickButtonClose, "close");
  SetFadeTrigger(close);
  UILookup::Widget<engine::Button>(*popup, "Panel_Buy/Button_Close").onClick.AddListener(close);
  UILookup::Widget<engine::Button>(*popup, "Panel_Buy/Button_Buy")
      .onClick.AddListener(WeakTap(this, &TradeBuyPopUp::OnClickButtonBuy, "OnClickButtonBuy"));
  _buySlider = &UILookup::Widget<engine::Slider>(*popup, "Panel_Buy/Slider");
  _buySlider->onValueChanged.AddListener(WeakTap(this, &TradeBuyPopUp::OnSliderValueChange, "OnSliderValueChange"));
  _textInvest = &UILookup::Widget<engine::Text>(*popup, "Panel_Buy/InnerPanelParent/Text_Invest");
  _textShares = &UILookup::Widget<engine::Text>(*popup, "Panel_Buy/InnerPanelParent/Text_Shares");
  _textPrice = &UILookup::Widget<engine::Text>(*popup, "Panel_Buy/InnerPanelParent/Text_PriceOddsText");
  _textChange = &UILookup::Widget<engine::Text>(*popup, "Panel_Buy/InnerPanelParent/Text_Change");
  _textToBuy = &UILookup::Widget<engine::Text>(*popup, "Panel_Buy/Slider/Background/Text");
  _imageCompanyLogo = &UILookup::Widget<engine::Image>(*popup, "Panel_Buy/InnerPanelParent/Image_CompanyLogo");
  _imageArrow = &UILookup::Widget<engine::Image>(*popup, "Panel_Buy/InnerPanelParent/Image_Arrow");
}

void TradeBuyPopUp::Show() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
  _isShow = false;
  if (engine::Image* logo = _imageCompanyLogo.Get()) _market->ShowLogo(*logo);
  for (engine::Text* text : {_textInvest.Get(), _textShares.Get(), _textToBuy.Get()})
    if (text != nullptr) text->SetText(Utilites::IntFormat(0));
  // Fills the price and the slider range at once, since the subscription below only brings later
  // changes.
  SetData(_market->Quote());
  _subs.Add(_market->ChangeStocks(), engine::Delegate<>(this, &TradeBuyPopUp::OnChangeStocks));
}

void TradeBuyPopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
  Dispose();
}

void TradeBuyPopUp::Dispose() {
  _market->Buying().Clear();
  // Set without notifying, so that the reset does not run OnSliderValueChange and write to the
  // choice just cleared.
  if (engine::Slider* slider = _buySlider.Get()) slider->SetValueWithoutNotify(0.0f);
  _subs.Clear();
}

void TradeBuyPopUp::OnChangeStocks() { SetData(_market->Quote()); }

void TradeBuyPopUp::SetData(const TradeQuote& quote) {
  engine::Text* price = _textPrice.Get();
  engine::Text* change = _textChange.Get();
  engine::Image* arrow = _imageArrow.Get();
  if (price != nullptr) price->SetText(StockTexts::Number(quote.price));
  if (change != nullptr) change->SetText(StockTexts::Percent(_market->ChangePercent(quote)));
  engine::Color colour = StockTexts::Even;
  bool arrowShown = false;
  // Without shares, or exactly at the booked price, the colour stays even and the arrow is hidden.
  // Held shares booked at 10 show a gain at 12 and a loss at 8.
  if (quote.held != 0 && quote.price != quote.average) {
    const bool up = quote.price > quote.average;
    colour = up ? StockTexts::Gain : StockTexts::Loss;
    arrowShown = true;
    if (arrow != nullptr) {
      arrow->SetColor(colour);
      // The same arrow image serves both directions: half a turn about x flips it for a loss.
      arrow->transform().localEulerAngles.x = up ? 0.0f : 180.0f;
    }
  }
  if (price != nullptr) price->SetColor(colour);
  if (change != nullptr) change->SetColor(colour);
  if (arrow != nullptr && arrow->gameObject().ActiveSelf() != arrowShown) arrow->gameObject().SetActive(arrowShown);
  if (engine::Slider* slider = _buySlider.Get()) {
    slider->SetMinValue(0.0f);
    // The guard avoids dividing by a zero price. A buying power of 105 at a price of 10 gives
    // 10.5, which is cut to a maximum of 10 shares.
    const float affordable = quote.price > 0 ? _market->BuyingPower() / quote.price : 0.0f;
    slider->SetMaxValue(static_cast<float>(WholeAmount(affordable)));
  }
}

void TradeBuyPopUp::OnSliderValueChange(float value) {
  const std::optional<TradeAmount> amount = AmountAt(value, _market->Quote().price);
  // A value that gives no valid amount leaves the last choice and its texts as they were.
  if (!amount) return;
  TradeChoice& choice = _market->Buying();
  // The texts below read the stored choice, not the raw amount: 3 shares at 2.50 cost 7.5, but a
  // market of whole amounts stores and shows 7.
  choice.Set(*amount, _market->WholeAmounts());
  const std::string money = StockTexts::Money(choice.amount);
  if (engine::Text* text = _textToBuy.Get()) text->SetText(money);
  if (engine::Text* text = _textInvest.Get()) text->SetText(money);
  if (engine::Text* text = _textShares.Get()) text->SetText(StockTexts::Money(choice.sharesCount));
}

void TradeBuyPopUp::OnClickButtonClose() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_PERSONAL_TRADE_BUY);
}

void TradeBuyPopUp::OnClickButtonBuy() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  // Also stops a choice whose cost was cut to nothing, such as one share at 0.40 in a market of
  // whole amounts.
  if (!(_market->Buying().amount > 0)) return;
  const engine::Slider* slider = _buySlider.Get();
  // The first tap at the maximum only asks; the next one in the same showing goes on.
  if (!_isShow && _market->WarnsAtBuy(slider != nullptr && slider->Value() == slider->MaxValue())) {
    _isShow = true;
    MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_INVESTING_ALL);
    return;
  }
  // The direction is set before the next popup is asked for, so that it is in place when that
  // popup shows.
  _market->IsForBuy(true);
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_PERSONAL_TRADE_NEXT_BUY_SELL);
}

}  // namespace tolvex
