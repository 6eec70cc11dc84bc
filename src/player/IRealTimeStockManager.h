#pragma once

#include <cstdint>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Delegate.h"
#include "engine/Event.h"
#include "engine/TimeSpan.h"
#include "player/IFCTitleHolders.h"
#include "player/RealTimeStock.h"

namespace tolvex {

class IFCStockPanel;

// The listener type of the real-stock market's event.
using ChangeRealTimeStock = engine::Delegate<>;

// The market of real listed stocks: the quotes and title holders the server sends, the exchange's next trading
// hours on the game clock, and the value of the vanity items that adds to the competition's buying power.
class IRealTimeStockManager {
 public:
  virtual ~IRealTimeStockManager() = default;

  // Quotes or real-stock holdings have changed.
  virtual engine::Event<>& ChangeStocks() = 0;

  // The current quotes, one per stock number; each replaced as a whole.
  virtual const std::vector<RealTimeStock>& realTimeStocks() const = 0;
  virtual void realTimeStocks(std::vector<RealTimeStock> value) = 0;
  virtual const std::vector<IFCTitleHolders>& titleHolders() const = 0;
  virtual void titleHolders(std::vector<IFCTitleHolders> value) = 0;
  // The exchange's time offset and its holidays, from the server's player data block.
  virtual void Uts(engine::TimeSpan value) = 0;
  virtual void Holidays(std::vector<engine::DateTime> value) = 0;

  // Storage the competition's stock tiles and trade popups share; the market never reads it.
  virtual int32_t CachBuySellStockNum() const = 0;
  virtual void CachBuySellStockNum(int32_t value) = 0;
  // The tile last tapped; not owned, none when no tile was tapped.
  virtual IFCStockPanel* CachStockPanel() const = 0;
  virtual void CachStockPanel(IFCStockPanel* value) = 0;
  virtual bool IsForBuy() const = 0;
  virtual void IsForBuy(bool value) = 0;

  // The current or next opening and closing time on the game clock.
  virtual engine::DateTime MarketOpen() const = 0;
  virtual engine::DateTime MarketClose() const = 0;
  // Whether the game clock lies within the trading hours, both ends included.
  virtual bool CheckOpenMarket() const = 0;
  // The value of the player's vanity items: per kind, the prices of every level up to the owned one.
  virtual int32_t CheckItems() const = 0;
};

}  // namespace tolvex
