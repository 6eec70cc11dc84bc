#pragma once

#include <cstdint>

#include "engine/Delegate.h"
#include "engine/Event.h"
#include "player/New.h"

namespace tolvex {

class StockPanel;

// The listener type of the market's events.
using Change = engine::Delegate<>;

// The simulated personal stock market: the prices of the player's stocks move one step a second toward targets the
// server confirms, news breaks on the hour and moves its stock, and trading halts when the fortune reaches the crown
// threshold. The market never changes the player record itself; every change is a change action, and the events
// tell the pages when an applied action has changed what they show.
class IStockMarketManager {
 public:
  virtual ~IStockMarketManager() = default;

  // Prices, holdings or sums have changed.
  virtual engine::Event<>& ChangeStocks() = 0;
  // The news list has changed.
  virtual engine::Event<>& ChangeNews() = 0;
  // The Tolvex cash has just come to reach the next vanity item's price.
  virtual engine::Event<>& CanBuyNewItemEvent() = 0;

  // Storage the stock tiles, the trade popups and the news popup share; the market never reads it.
  // The stock chosen for a trade.
  virtual int32_t CachBuySellStockNum() const = 0;
  virtual void CachBuySellStockNum(int32_t value) = 0;
  // The stock of the news item opened in the news popup.
  virtual int32_t CachNewsStockNum() const = 0;
  virtual void CachNewsStockNum(int32_t value) = 0;
  // The stock tile last tapped; not owned, none when no tile was tapped.
  virtual StockPanel* CachStockPanel() const = 0;
  virtual void CachStockPanel(StockPanel* value) = 0;
  // A copy of the news item opened in the news popup.
  virtual const New& CachNewsData() const = 0;
  virtual void CachNewsData(const New& value) = 0;
  // The trade being prepared is a buy (true) or a sale.
  virtual bool IsForBuy() const = 0;
  virtual void IsForBuy(bool value) = 0;

  // The shares held at current prices, at their average prices, and the difference: the unrealised gain (positive)
  // or loss. The two amounts saturate at the largest unsigned 64-bit value.
  virtual uint64_t CurrentStocksAmount() const = 0;
  virtual uint64_t StocksAVG() const = 0;
  virtual float CurrentStockDifference() const = 0;

  // The trading-halted notice is owed to the player, and the crown count it shows: the count just before the crown
  // being collected. Both last for the whole run, so a notice owed on a screen that cannot show it waits for the
  // next one that can.
  virtual bool NeedToShowHaltedTrading() const = 0;
  virtual void NeedToShowHaltedTrading(bool value) = 0;
  virtual uint64_t CatchCrown() const = 0;

  // Recomputes the three sums; while trading is halted, or the halt is on its way to the server, they keep their
  // last values.
  virtual void CalcStocks() = 0;
  // Raises ChangeStocks unless the halt is on its way to the server.
  virtual void InvokeChangeStocks() = 0;
};

}  // namespace tolvex
