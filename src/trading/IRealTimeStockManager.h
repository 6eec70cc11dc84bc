#pragma once

namespace tolvex {

// The market of real listed stocks.
class IRealTimeStockManager {
 public:
  virtual ~IRealTimeStockManager() = default;
};

}  // namespace tolvex
