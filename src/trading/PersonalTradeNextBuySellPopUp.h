#pragma once

#include <memory>

#include "trading/TradeStepPopUp.h"
#include "trading/TradeMarket.h"

namespace tolvex {

// The step of a personal trade: it warns before a purchase spends almost all the Tolvex cash and edits the holding
// at once.
class PersonalTradeNextBuySellPopUp : public TradeStepPopUp {
 public:
  PersonalTradeNextBuySellPopUp() : TradeStepPopUp(std::make_unique<SimulatedMarket>()) {}
};

}  // namespace tolvex
