#pragma once

#include "core/IService.h"
#include "trading/IStockMarketManager.h"

namespace tolvex {

// The simulated market service.
class StockMarketManager : public IStockMarketManager, public IService {};

}  // namespace tolvex
