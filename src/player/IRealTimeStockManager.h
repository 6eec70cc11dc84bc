#pragma once

#include <vector>

#include "player/IFCTitleHolders.h"
#include "player/RealTimeStock.h"

namespace tolvex {

// The market of real listed stocks.
class IRealTimeStockManager {
 public:
  virtual ~IRealTimeStockManager() = default;

  // The current quotes, one per stock number; each replaced as a whole.
  virtual const std::vector<RealTimeStock>& realTimeStocks() const = 0;
  virtual void realTimeStocks(std::vector<RealTimeStock> value) = 0;
  virtual const std::vector<IFCTitleHolders>& titleHolders() const = 0;
  virtual void titleHolders(std::vector<IFCTitleHolders> value) = 0;
};

}  // namespace tolvex
