#pragma once

namespace tolvex {

// The simulated personal stock market.
class IStockMarketManager {
 public:
  virtual ~IStockMarketManager() = default;
};

}  // namespace tolvex
