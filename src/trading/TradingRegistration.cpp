/*
 * Ties the trading popups, the trade page and the stock tile to the keys under which the
 * registries know them.
 */
#include "trading/TradingRegistration.h"

#include "core/UIElementRegistry.h"
#include "engine/ComponentRegistry.h"
#include "trading/BreakNewsNowPopUp.h"
#include "trading/HaltedTradingPopUp.h"
#include "trading/MyStocksHomePanel.h"
#include "trading/NewsPopUp.h"
#include "trading/PersonalTradeBuyPopUp.h"
#include "trading/PersonalTradeBuySellPopUp.h"
#include "trading/PersonalTradeConfirmPopUp.h"
#include "trading/PersonalTradeNextBuySellPopUp.h"
#include "trading/PersonalTradePage.h"
#include "trading/PersonalTradeSellPopUp.h"
#include "trading/TradeStocksPopUp.h"

namespace tolvex {

// UI elements are added under enum values and the tile component under a string. Each key must
// match the one used elsewhere: TradeStocksPopUp, for instance, hides itself through
// POPUP_TRADE_STOCKS, so pairing it with another key would make its close button act on a
// different element.
void RegisterTrading(GameRegistry& registry) {
  using enum Enumerators::UIElementEnum;
  UIElementRegistry& ui = registry.ui;
  ui.Add<BreakNewsNowPopUp>(POPUP_BREAK_NEWS_NOW);
  ui.Add<HaltedTradingPopUp>(POPUP_HALTED_TRADING);
  ui.Add<NewsPopUp>(POPUP_NEWS);
  ui.Add<TradeStocksPopUp>(POPUP_TRADE_STOCKS);
  ui.Add<PersonalTradeConfirmPopUp>(POPUP_PERSONAL_TRADE_CONFIRM);
  ui.Add<PersonalTradeBuySellPopUp>(POPUP_PERSONAL_TRADE_BUY_SELL);
  ui.Add<PersonalTradeBuyPopUp>(POPUP_PERSONAL_TRADE_BUY);
  ui.Add<PersonalTradeSellPopUp>(POPUP_PERSONAL_TRADE_SELL);
  ui.Add<PersonalTradeNextBuySellPopUp>(POPUP_PERSONAL_TRADE_NEXT_BUY_SELL);
  ui.Add<PersonalTradePage>(PAGE_PERSONAL_TRADE);
  registry.components.Add<MyStocksTile>("MyStocksTile");
}

}  // namespace tolvex
