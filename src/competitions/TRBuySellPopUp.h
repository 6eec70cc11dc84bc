#pragma once

#include <cstdint>
#include <memory>

#include "competitions/RealStockMarket.h"
#include "trading/TradeBuySellPopUp.h"

namespace tolvex {

// The chooser of a real-stock trade; its Sell follows the holding. It uses the personal-trade popup's scene objects.
class TRBuySellPopUp : public TradeBuySellPopUp {
 public:
  TRBuySellPopUp() : TradeBuySellPopUp(std::make_unique<RealStockMarket>()) {}
};

}  // namespace tolvex
