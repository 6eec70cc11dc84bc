/*
 * Asks for a last confirmation, carries out the trade and hands its outcome to the result popup.
 * Show picks the buying or selling choice by the market's direction, fills the question and total,
 * and then subscribes to price changes, which matter only to a sale's gain. A confirmed trade goes
 * through the market together with _pending, and only a completed one reaches the result. Hiding
 * keeps _pending, while Dispose forgets it.
 */
#include "trading/TradeStepPopUp.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "trading/StockTexts.h"
#include "trading/TradeResultPopUp.h"

namespace tolvex {

namespace {

using Enumerators::UIElementEnum;

std::string question(const char* verb, uint64_t count) {
  return std::string(verb) + " <color=#FFFB00FF>" + StockTexts::Money(count) + "</color> SHARES?";
}

}  // namespace

void TradeStepPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("PersonalTradeNextBuySellPopUp", false);
  _popup = popup;
  const engine::Delegate<> close = WeakTap(this, &TradeStepPopUp::OnClickButtonClose, "close");
  SetFadeTrigger(close);
  _panelBuySell = &UILookup::Child(*popup, "Panel_ClientBuySell");
  _panelNotEnaughCash = &UILookup::Child(*popup, "Panel_NotEnaughCash");
  _panelBuySell->SetActive(true);
  _panelNotEnaughCash->SetActive(false);
  // Both panels have their own pair of leaving buttons, and all four run the same close, so
  // dismissing the cash warning leaves the whole step.
  for (const char* path : {"Panel_ClientBuySell/Button_Close", "Panel_ClientBuySell/Button_Cancel",
                           "Panel_NotEnaughCash/Button_Close", "Panel_NotEnaughCash/Button_Ok"})
    UILookup::Widget<engine::Button>(*popup, path).onClick.AddListener(close);
  UILookup::Widget<engine::Button>(*popup, "Panel_ClientBuySell/Panel_ButtonBuySell/Button_BuySell")
      .onClick.AddListener(WeakTap(this, &TradeStepPopUp::OnClickButtonBuySell, "OnClickButtonBuySell"));
  _textBuySellShares = &UILookup::Widget<engine::Text>(*popup, "Panel_ClientBuySell/Text_BuySellShares");
  _textTotalScore = &UILookup::Widget<engine::Text>(*popup, "Panel_ClientBuySell/Text_TotalScore");
  _textButtonLabel = &UILookup::Widget<engine::Text>(*popup, "Panel_ClientBuySell/Panel_ButtonBuySell/Text_BuySell");
  _textTotal = &UILookup::Widget<engine::Text>(*popup, "Panel_ClientBuySell/Text_Total");
  _stockPanel = _market->MakeTile(UILookup::Child(*popup, "Panel_ClientBuySell/Panel_Stock"), true);
  // Following begins once in Init rather than at each Show, so pending trades are tracked across
  // openings until Dispose.
  _pending.Follow(_market->ClosingAction());
}

void TradeStepPopUp::Show() {
  // An earlier attempt may have left the cash warning up, so each opening returns to the question.
  if (engine::GameObject* panel = _panelBuySell.Get()) panel->SetActive(true);
  if (engine::GameObject* panel = _panelNotEnaughCash.Get()) panel->SetActive(false);
  const bool buying = _market->IsForBuy();
  // Only a reference is taken: the count shown is the one the slider popup stored, and nothing is
  // copied back from here.
  const TradeChoice& choice = buying ? _market->Buying() : _market->Selling();
  engine::Text* label = _textButtonLabel.Get();
  engine::Text* shares = _textBuySellShares.Get();
  engine::Text* total = _textTotal.Get();
  if (buying) {
    if (_market->WarnsAtStep(choice.whole)) MM::UIManager().ShowPopup(UIElementEnum::POPUP_INVESTING_ALL);
    if (label != nullptr) label->SetText("BUY");
    if (shares != nullptr) shares->SetText(question("BUY", choice.sharesCount));
    if (total != nullptr) total->SetText("TOTAL INVESTMENT");
    if (engine::Text* score = _textTotalScore.Get()) {
      // The cost uses the quote at the moment of opening: 3 shares at 12.5 come to 37.5 before
      // WholeAmount makes it a whole number.
      const float cost = _market->Quote().price * static_cast<float>(choice.sharesCount);
      score->SetText("$" + StockTexts::Money(WholeAmount(cost)));
    }
  } else {
    if (label != nullptr) label->SetText("SELL");
    if (shares != nullptr) shares->SetText(question("SELL", choice.sharesCount));
    if (total != nullptr) total->SetText("TOTAL GAIN/LOSS");
  }
  if (_stockPanel) _stockPanel->ShowBuySell();
  // The first call writes a sale's gain at once, without waiting for the next price change; for a
  // buy it does nothing.
  OnChangeStocks();
  _subs.Add(_market->ChangeStocks(), engine::Delegate<>(this, &TradeStepPopUp::OnChangeStocks));
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
}

// _pending is left alone here, because a trade may still await its echo after the popup closes and
// must go on counting against the money and vials.
void TradeStepPopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
  if (_stockPanel) _stockPanel->Dispose();
  _subs.Clear();
}

void TradeStepPopUp::Dispose() {
  if (_stockPanel) _stockPanel->Dispose();
  _subs.Clear();
  _pending.Forget();
}

// A buy's total was written in Show, so only a sale has a figure to refresh.
void TradeStepPopUp::OnChangeStocks() {
  if (!_market->IsForBuy()) ShowGain();
}

void TradeStepPopUp::ShowGain() {
  engine::Text* score = _textTotalScore.Get();
  if (score == nullptr) return;
  const TradeChoice& choice = _market->Selling();
  // The gain is the stored return less the average cost of the chosen shares. A return of 120 for
  // 10 shares averaging 10 gives 20, shown with "+$"; at an average of 15 it gives -30, shown as a
  // plain "$" amount of 30 in the loss colour. The return is read from the selling choice, so that
  // choice must have followed the price first.
  const float gain = choice.amount - _market->Quote().average * static_cast<float>(choice.sharesCount);
  if (gain > 0) {
    score->SetText("+$" + StockTexts::Money(gain));
    score->SetColor(StockTexts::Gain);
  } else if (gain < 0) {
    score->SetText("$" + StockTexts::Money(std::fabs(gain)));
    score->SetColor(StockTexts::Loss);
  } else {
    score->SetText("$" + StockTexts::Money(uint64_t{0}));
    score->SetColor(StockTexts::Even);
  }
}

void TradeStepPopUp::OnClickButtonClose() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  MM::UIManager().HidePopup(UIElementEnum::POPUP_PERSONAL_TRADE_NEXT_BUY_SELL);
}

void TradeStepPopUp::OnClickButtonBuySell() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  // The market receives _pending as well, so that trades not yet echoed are counted when it
  // decides whether this one can be paid for.
  const TradeDone done = _market->Trade(_market->IsForBuy(), _pending);
  if (done.outcome == TradeDone::Outcome::ShortOfCash) {
    // The warning appears within this popup, and the step stays open until one of its buttons
    // closes it.
    if (engine::GameObject* panel = _panelNotEnaughCash.Get()) panel->SetActive(true);
    return;
  }
  // Any other outcome short of Done also stops here, so the result never reports a trade that
  // didn't happen.
  if (done.outcome != TradeDone::Outcome::Done) return;
  const auto result = MM::UIManager().GetUIClass<TradeResultPopUp>(UIElementEnum::POPUP_PERSONAL_TRADE_CONFIRM);
  if (!result) return;
  // The texts are filled before the popup opens, so it doesn't appear with those of an earlier
  // trade. The figures come from the completed trade rather than a new quote, which may have moved
  // since.
  result->YouBuySold(done.count, done.price, done.average);
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_PERSONAL_TRADE_CONFIRM);
  result->ShowConfirm(done.price, done.average);
  _market->AfterTrade();
}

}  // namespace tolvex
