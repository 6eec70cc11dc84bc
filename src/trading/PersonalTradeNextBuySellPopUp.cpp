/*
 * Asks the player to confirm the chosen purchase or sale and then carries it out. Show words the
 * question by IsForBuy from the counts the buy and sell popups keep in their statics. On
 * confirmation Buy or Sell checks the trade and edits the player's stock in place, after which
 * OnClickButtonBuySell notes the spending in _pending and sends the vial, cash and stock changes
 * to the player manager. Finally it opens the result popup. A refused trade stops before the
 * holding is touched.
 */
#include "trading/PersonalTradeNextBuySellPopUp.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/IAnalyticManager.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "player/ActionParam.h"
#include "player/Player.h"
#include "player/IStockMarketManager.h"
#include "trading/PersonalTradeBuyPopUp.h"
#include "trading/PersonalTradeConfirmPopUp.h"
#include "trading/PersonalTradeSellPopUp.h"
#include "trading/StockTexts.h"

namespace tolvex {

namespace {

using Enumerators::UIElementEnum;

std::string question(const char* verb, uint64_t count) {
  return std::string(verb) + " <color=#FFFB00FF>" + StockTexts::Money(count) + "</color> SHARES?";
}

// The events go out when the counter reaches exactly 1 and exactly 10. A counter of 2147483646
// goes to 2147482647, 1000 below the largest, instead of to INT32_MAX.
void countPurchase() {
  IDataManager& data = MM::DataManager();
  int32_t& counter = data.StorageData().buyStocksCounter;
  // Kept well below the largest count, so that it never wraps.
  counter = counter + 1 == INT32_MAX ? 2147482647 : counter + 1;
  data.NeedSaving(true);
  if (counter == 1)
    MM::AnalyticManager().SendEvent(Enumerators::AnalyticEvents::buy_first_stock);
  else if (counter == 10)
    MM::AnalyticManager().SendEvent(Enumerators::AnalyticEvents::buy_ten_stocks);
}

}  // namespace

// With 1000 in cash, a cost of 990 leaves 10 and warns if 10 is below InvestAllMargin; a cost of
// 1001 does not warn.
bool PersonalTradeNextBuySellPopUp::WarnsInvestAll(uint64_t cash, uint64_t cost) {
  // A cost above the cash is no investing of everything (the trade itself refuses it), so no wrapped difference.
  return cost <= cash && cash - cost < SimulatedMarket::InvestAllMargin;
}

void PersonalTradeNextBuySellPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("PersonalTradeNextBuySellPopUp", false);
  _popup = popup;
  const engine::Delegate<> close = WeakTap(this, &PersonalTradeNextBuySellPopUp::OnClickButtonClose, "close");
  SetFadeTrigger(close);
  _panelBuySell = &UILookup::Child(*popup, "Panel_ClientBuySell");
  _panelNotEnaughCash = &UILookup::Child(*popup, "Panel_NotEnaughCash");
  _panelBuySell->SetActive(true);
  _panelNotEnaughCash->SetActive(false);
  for (const char* path : {"Panel_ClientBuySell/Button_Close", "Panel_ClientBuySell/Button_Cancel",
                           "Panel_NotEnaughCash/Button_Close", "Panel_NotEnaughCash/Button_Ok"})
    UILookup::Widget<engine::Button>(*popup, path).onClick.AddListener(close);
  UILookup::Widget<engine::Button>(*popup, "Panel_ClientBuySell/Panel_ButtonBuySell/Button_BuySell")
      .onClick.AddListener(WeakTap(this, &PersonalTradeNextBuySellPopUp::OnClickButtonBuySell, "OnClickButtonBuySell"));
  _textBuySellShares = &UILookup::Widget<engine::Text>(*popup, "Panel_ClientBuySell/Text_BuySellShares");
  _textTotalScore = &UILookup::Widget<engine::Text>(*popup, "Panel_ClientBuySell/Text_TotalScore");
  _textButtonLabel = &UILookup::Widget<engine::Text>(*popup, "Panel_ClientBuySell/Panel_ButtonBuySell/Text_BuySell");
  _textTotal = &UILookup::Widget<engine::Text>(*popup, "Panel_ClientBuySell/Text_Total");
  _stockPanel = std::make_unique<StockPanel>(UILookup::Child(*popup, "Panel_ClientBuySell/Panel_Stock"));
  // Forget in Dispose is the counterpart. Hide leaves _pending alone, so spending already noted
  // outlives closing the popup.
  _pending.Follow();
}

void PersonalTradeNextBuySellPopUp::Show() {
  if (engine::GameObject* panel = _panelBuySell.Get()) panel->SetActive(true);
  if (engine::GameObject* panel = _panelNotEnaughCash.Get()) panel->SetActive(false);
  const bool buying = MM::StockMarketManager().IsForBuy();
  engine::Text* label = _textButtonLabel.Get();
  engine::Text* shares = _textBuySellShares.Get();
  engine::Text* total = _textTotal.Get();
  if (buying) {
    if (!MM::DataManager().StorageData().isSkipInvestAllPersonalTrade &&
        WarnsInvestAll(_market.Cash(), PersonalTradeBuyPopUp::priceValue))
      MM::UIManager().ShowPopup(UIElementEnum::POPUP_INVESTING_ALL);
    if (label != nullptr) label->SetText("BUY");
    if (shares != nullptr) shares->SetText(question("BUY", PersonalTradeBuyPopUp::sharesCount));
    if (total != nullptr) total->SetText("TOTAL INVESTMENT");
    if (engine::Text* score = _textTotalScore.Get()) {
      const float cost = _market.Quote().price * static_cast<float>(PersonalTradeBuyPopUp::sharesCount);
      score->SetText("$" + StockTexts::Money(WholeAmount(cost)));
    }
  } else {
    if (label != nullptr) label->SetText("SELL");
    if (shares != nullptr) shares->SetText(question("SELL", PersonalTradeSellPopUp::sharesCount));
    if (total != nullptr) total->SetText("TOTAL GAIN/LOSS");
  }
  if (_stockPanel) _stockPanel->ShowBuySell();
  OnChangeStocks();
  _subs.Add(MM::StockMarketManager().ChangeStocks(), Change(this, &PersonalTradeNextBuySellPopUp::OnChangeStocks));
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
}

void PersonalTradeNextBuySellPopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
  if (_stockPanel) _stockPanel->Dispose();
  _subs.Clear();
}

void PersonalTradeNextBuySellPopUp::Dispose() {
  if (_stockPanel) _stockPanel->Dispose();
  _subs.Clear();
  _pending.Forget();
}

// A sale's gain is worked out again on each stock change. For a purchase the line keeps the total
// that Show wrote, and Buy works out the cost again on confirmation.
void PersonalTradeNextBuySellPopUp::OnChangeStocks() {
  if (!MM::StockMarketManager().IsForBuy()) ShowGain();
}

void PersonalTradeNextBuySellPopUp::ShowGain() {
  engine::Text* score = _textTotalScore.Get();
  if (score == nullptr) return;
  // Proceeds minus what the shares cost on average: a sellValue of 1200 for 100 shares with an
  // average of 10 gives a gain of 200.
  const float gain = static_cast<float>(PersonalTradeSellPopUp::sellValue) -
                     _market.Quote().average * static_cast<float>(PersonalTradeSellPopUp::sharesCount);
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

void PersonalTradeNextBuySellPopUp::OnClickButtonClose() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  MM::UIManager().HidePopup(UIElementEnum::POPUP_PERSONAL_TRADE_NEXT_BUY_SELL);
}

// Takes no vials itself: it checks that enough are spendable and plays the sound, and the charge
// is the ChangeVials that OnClickButtonBuySell sends. Too few open the refill popup and refuse the
// trade.
bool PersonalTradeNextBuySellPopUp::TakeVials() {
  if (_market.SpendableVials(_pending) < SimulatedMarket::VialsPerTrade) {
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_VIAL_REFILL);
    return false;
  }
  MM::SoundManager().PlaySound(Enumerators::SFXCode::Vial_Refill);
  return true;
}

bool PersonalTradeNextBuySellPopUp::Buy(const TradeQuote& before, uint64_t& count, uint64_t& amount) {
  count = PersonalTradeBuyPopUp::sharesCount;
  // Charged at the price the holding's average is booked at, so that the two agree even when the price moved
  // since the slider was set.
  const std::optional<TradeAmount> cost = AmountAt(static_cast<float>(count), before.price);
  if (!cost || count == 0) return false;
  amount = cost->value;
  // Cash is checked before the vials, so a purchase the player cannot pay for neither plays the
  // vial sound nor is counted.
  if (_market.SpendableCash(_pending) < amount) {
    if (engine::GameObject* panel = _panelNotEnaughCash.Get()) panel->SetActive(true);
    return false;
  }
  if (!TakeVials()) return false;
  countPurchase();
  Stock& stock = *SimulatedMarket::Chosen();
  const uint64_t held = stock.sharesCount;
  const uint64_t total = Player::CheckOnMinMax(held, true, count);
  // The new average weighs both lots by their size: 30 shares bought at 40 on top of 10 held at 20
  // give (1200 + 200) / 40 = 35. The old count is read before sharesCount is overwritten.
  stock.sharesAVG = (1.0f / static_cast<float>(total)) *
                    (before.price * static_cast<float>(count) + before.average * static_cast<float>(held));
  stock.sharesCount = total;
  return true;
}

bool PersonalTradeNextBuySellPopUp::Sell(const TradeQuote& before, uint64_t& count, uint64_t& amount) {
  if (!TakeVials()) return false;
  Stock& stock = *SimulatedMarket::Chosen();
  // The holding may have shrunk since the slider was set: what is held is sold, at the price of the moment.
  count = PersonalTradeSellPopUp::sharesCount < stock.sharesCount ? PersonalTradeSellPopUp::sharesCount
                                                                    : stock.sharesCount;
  amount = AmountAt(static_cast<float>(count), before.price).value_or(TradeAmount{}).value;
  // The slider's count and value are brought down to what was sold, so ShowGain works with the
  // same figures: 50 chosen with 30 held sells 30.
  PersonalTradeSellPopUp::sharesCount = count;
  PersonalTradeSellPopUp::sellValue = amount;
  stock.sharesCount -= count;
  // A partial sale leaves the average as it was; an emptied holding drops it.
  if (stock.sharesCount == 0) stock.sharesAVG = 0.0f;
  return true;
}

void PersonalTradeNextBuySellPopUp::OnClickButtonBuySell() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  // Buy and Sell dereference Chosen without a check of their own, so a missing stock must be
  // turned away here.
  if (SimulatedMarket::Chosen() == nullptr) return;
  // Taken before the trade edits the stock. After a complete sale the average is 0, and the result
  // would count the whole proceeds as gain.
  const TradeQuote before = _market.Quote();
  const bool buying = MM::StockMarketManager().IsForBuy();
  uint64_t count = 0;
  uint64_t amount = 0;
  if (!(buying ? Buy(before, count, amount) : Sell(before, count, amount))) return;
  const int32_t num = MM::StockMarketManager().CachBuySellStockNum();
  const Stock edited = *SimulatedMarket::Chosen();
  // The spending is noted before the changes are sent. A sale uses vials but no cash, so it notes
  // 0 cash.
  _pending.Sent(buying ? amount : 0, SimulatedMarket::VialsPerTrade);
  IPlayerManager& players = MM::PlayerManager();
  players.ChangePlayerData("ChangeVials", {SimulatedMarket::VialsPerTrade, false});
  // The flag gives the direction: false takes the amount away, as for the vials, and true adds it,
  // so a purchase lowers the cash and a sale raises it.
  players.ChangePlayerData("ChangeTolvexCash", {amount, !buying});
  players.ChangePlayerData("ChangeStock", {edited, num});
  const auto result = MM::UIManager().GetUIClass<PersonalTradeConfirmPopUp>(UIElementEnum::POPUP_PERSONAL_TRADE_CONFIRM);
  if (!result) return;
  result->YouBuySold(count, before.price, before.average);
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_PERSONAL_TRADE_CONFIRM);
  result->ShowConfirm(before.price, before.average);
  // With the market halted the stock change is raised by hand, so that subscribers redraw the
  // edited holding.
  if (!_market.CanTrade()) MM::StockMarketManager().InvokeChangeStocks();
}

}  // namespace tolvex
