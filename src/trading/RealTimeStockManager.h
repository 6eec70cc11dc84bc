#pragma once

#include <vector>

#include "core/IService.h"
#include "player/IRealTimeStockManager.h"

namespace tolvex {

// The real-stock market service.
class RealTimeStockManager : public IRealTimeStockManager, public IService {
 public:
  const std::vector<RealTimeStock>& realTimeStocks() const override { return _realTimeStocks; }
  void realTimeStocks(std::vector<RealTimeStock> value) override { _realTimeStocks = std::move(value); }
  const std::vector<IFCTitleHolders>& titleHolders() const override { return _titleHolders; }
  void titleHolders(std::vector<IFCTitleHolders> value) override { _titleHolders = std::move(value); }

 private:
  std::vector<RealTimeStock> _realTimeStocks;
  std::vector<IFCTitleHolders> _titleHolders;
};

}  // namespace tolvex
