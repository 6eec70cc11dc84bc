/*
 * Offers the choice between buying and selling the chosen stock, beside its average price and the
 * gain or loss on the holding. Show fills the figures, subscribes to stock changes so that they
 * stay current, and opens or greys the buttons by whether the market trades. A button leads to the
 * buy or sell slider popup. Hide ends the subscription through Dispose, so each Show starts a new
 * one.
 */
#include "trading/PersonalTradeBuySellPopUp.h"

#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Image.h"
#include "player/IStockMarketManager.h"
#include "trading/PersonalTradePage.h"
#include "trading/StockTexts.h"

namespace tolvex {

namespace {

constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};

void clickSound() { MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press); }

// Keeps a button's look in step with its state: the given colour when it can be pressed, grey when
// not. A button without an Image of its own is still switched.
void setButton(engine::Button* button, bool open, engine::Color colour) {
  if (button == nullptr) return;
  button->SetInteractable(open);
  if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->SetColor(open ? colour : Grey);
}

}  // namespace

void PersonalTradeBuySellPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("PersonalTradeBuySellPopUp", false);
  _popup = popup;
  SetFadeTrigger(WeakTap(this, &PersonalTradeBuySellPopUp::OnClickButtonClose, "OnClickButtonClose"));
  _textAvgScore = &UILookup::Widget<engine::Text>(*popup, "Panel_ClientBuySell/Text_AvgScore");
  _textTotalScore = &UILookup::Widget<engine::Text>(*popup, "Panel_ClientBuySell/Text_TotalScore");
  _stockPanel = std::make_unique<StockPanel>(UILookup::Child(*popup, "Panel_ClientBuySell/Panel_Stock"));
  UILookup::Widget<engine::Button>(*popup, "Panel_ClientBuySell/Button_Close")
      .onClick.AddListener(WeakTap(this, &PersonalTradeBuySellPopUp::OnClickButtonClose, "OnClickButtonClose"));
  _buttonSell = &UILookup::Widget<engine::Button>(*popup, "Panel_ClientBuySell/Button_Sell");
  _buttonSell->onClick.AddListener(WeakTap(this, &PersonalTradeBuySellPopUp::OnClickButtonSell, "OnClickButtonSell"));
  _buttonBuy = &UILookup::Widget<engine::Button>(*popup, "Panel_ClientBuySell/Button_Buy");
  _buttonBuy->onClick.AddListener(WeakTap(this, &PersonalTradeBuySellPopUp::OnClickButtonBuy, "OnClickButtonBuy"));
}

void PersonalTradeBuySellPopUp::Show() {
  if (_stockPanel) _stockPanel->ShowBuySell();
  OnChangeStocks();
  _subs.Add(MM::StockMarketManager().ChangeStocks(), Change(this, &PersonalTradeBuySellPopUp::OnChangeStocks));
  // A halt while the chooser is open leaves the buttons as they are; their handlers check again.
  const bool open = _market.CanTrade();
  setButton(_buttonBuy.Get(), open, engine::Color::Yellow());
  setButton(_buttonSell.Get(), open, engine::Color::Green());
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
}

void PersonalTradeBuySellPopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
  Dispose();
}

// Leaves the widget references and the stock panel object in place, so the popup can be shown
// again without another Init.
void PersonalTradeBuySellPopUp::Dispose() {
  if (_stockPanel) _stockPanel->Dispose();
  _subs.Clear();
}

// With nothing held the average reads 0. The gain or loss comes from the player's own stock, which
// SetTotalGainLoss finds by the cached stock number.
void PersonalTradeBuySellPopUp::OnChangeStocks() {
  const TradeQuote quote = _market.Quote();
  if (engine::Text* avg = _textAvgScore.Get()) avg->SetText(StockTexts::Number(quote.held != 0 ? quote.average : 0.0f));
  if (engine::Text* total = _textTotalScore.Get()) PersonalTradePage::SetTotalGainLoss(*total);
}

void PersonalTradeBuySellPopUp::OnClickButtonClose() {
  clickSound();
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_PERSONAL_TRADE_BUY_SELL);
}

void PersonalTradeBuySellPopUp::OnClickButtonBuy() {
  clickSound();
  if (_market.CanTrade()) MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_PERSONAL_TRADE_BUY);
}

// Selling needs a holding as well as an open market. The button is not greyed for an empty
// holding, so the check on held here is what keeps the sell popup shut.
void PersonalTradeBuySellPopUp::OnClickButtonSell() {
  clickSound();
  if (_market.CanTrade() && _market.Quote().held != 0)
    MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_PERSONAL_TRADE_SELL);
}

}  // namespace tolvex
