/*
 * Shows the chosen stock with its booked price and open gain, and leads on to the buy or the sell
 * popup. Show fills the tile and the texts, subscribes to stock changes and sets the buttons. The
 * market picks the rule for the buttons: either both follow CanTrade as it stood at showing, or
 * Sell follows the holding at each change. The tap handlers ask the market again, because a button
 * may be out of date by then.
 */
#include "trading/TradeBuySellPopUp.h"

#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Image.h"
#include "trading/StockTexts.h"

namespace tolvex {

namespace {

constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};

void clickSound() { MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press); }

void setButton(engine::Button* button, bool open, engine::Color colour) {
  if (button == nullptr) return;
  button->SetInteractable(open);
  // The image is optional; a button without one is still enabled or disabled.
  if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->SetColor(open ? colour : Grey);
}

}  // namespace

void TradeBuySellPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("PersonalTradeBuySellPopUp", false);
  _popup = popup;
  SetFadeTrigger(WeakTap(this, &TradeBuySellPopUp::OnClickButtonClose, "OnClickButtonClose"));
  _textAvgScore = &UILookup::Widget<engine::Text>(*popup, "Panel_ClientBuySell/Text_AvgScore");
  _textTotalScore = &UILookup::Widget<engine::Text>(*popup, "Panel_ClientBuySell/Text_TotalScore");
  // The tile is made here and kept across showings; Dispose calls the tile's own Dispose but does
  // not release the object.
  _stockPanel = _market->MakeTile(UILookup::Child(*popup, "Panel_ClientBuySell/Panel_Stock"), true);
  UILookup::Widget<engine::Button>(*popup, "Panel_ClientBuySell/Button_Close")
      .onClick.AddListener(WeakTap(this, &TradeBuySellPopUp::OnClickButtonClose, "OnClickButtonClose"));
  _buttonSell = &UILookup::Widget<engine::Button>(*popup, "Panel_ClientBuySell/Button_Sell");
  _buttonSell->onClick.AddListener(WeakTap(this, &TradeBuySellPopUp::OnClickButtonSell, "OnClickButtonSell"));
  _buttonBuy = &UILookup::Widget<engine::Button>(*popup, "Panel_ClientBuySell/Button_Buy");
  _buttonBuy->onClick.AddListener(WeakTap(this, &TradeBuySellPopUp::OnClickButtonBuy, "OnClickButtonBuy"));
}

void TradeBuySellPopUp::Show() {
  if (_stockPanel) _stockPanel->ShowBuySell();
  OnChangeStocks();
  _subs.Add(_market->ChangeStocks(), engine::Delegate<>(this, &TradeBuySellPopUp::OnChangeStocks));
  if (_market->GreysHaltedChooser()) {
    // A halt while the chooser is open leaves the buttons as they are; their handlers check again.
    const bool open = _market->CanTrade();
    setButton(_buttonBuy.Get(), open, engine::Color::Yellow());
    setButton(_buttonSell.Get(), open, engine::Color::Green());
  }
  // Made visible last, when texts and buttons already hold the values of this showing.
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
}

void TradeBuySellPopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
  Dispose();
}

void TradeBuySellPopUp::Dispose() {
  if (_stockPanel) _stockPanel->Dispose();
  _subs.Clear();
}

void TradeBuySellPopUp::OnChangeStocks() {
  const TradeQuote quote = _market->Quote();
  if (engine::Text* avg = _textAvgScore.Get()) avg->SetText(StockTexts::Number(quote.held != 0 ? quote.average : 0.0f));
  const auto held = static_cast<float>(quote.held);
  // Value now less value as booked: 10 shares booked at 5 and priced at 6 give 60 - 50 = 10.
  if (engine::Text* total = _textTotalScore.Get()) StockTexts::ShowOpenGain(*total, quote.price * held - quote.average * held);
  // In a market that greys its buttons this would enable Sell again during a halt, so it is left
  // to Show there.
  if (!_market->GreysHaltedChooser())
    if (engine::Button* sell = _buttonSell.Get()) sell->SetInteractable(quote.held != 0);
}

void TradeBuySellPopUp::OnClickButtonClose() {
  clickSound();
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_PERSONAL_TRADE_BUY_SELL);
}

void TradeBuySellPopUp::OnClickButtonBuy() {
  clickSound();
  if (_market->CanTrade()) MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_PERSONAL_TRADE_BUY);
}

void TradeBuySellPopUp::OnClickButtonSell() {
  clickSound();
  // The holding is checked here because a greying market opens Sell by CanTrade alone, even with
  // no shares held.
  if (_market->CanTrade() && _market->Quote().held != 0)
    MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_PERSONAL_TRADE_SELL);
}

}  // namespace tolvex
