#pragma once

#include <cstdint>
#include <memory>

#include "competitions/RealStockMarket.h"
#include "trading/TradeStepPopUp.h"

namespace tolvex {

// The step of a real-stock trade. It uses the personal-trade popup's scene objects.
class TRNextBuySellPopUp : public TradeStepPopUp {
 public:
  TRNextBuySellPopUp() : TradeStepPopUp(std::make_unique<RealStockMarket>()) {}
};

}  // namespace tolvex
