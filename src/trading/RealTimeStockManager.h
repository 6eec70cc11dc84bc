#pragma once

#include "core/IService.h"
#include "trading/IRealTimeStockManager.h"

namespace tolvex {

// The real-stock market service.
class RealTimeStockManager : public IRealTimeStockManager, public IService {};

}  // namespace tolvex
