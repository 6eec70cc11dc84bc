#pragma once

#include <memory>

#include "trading/TradeBuySellPopUp.h"
#include "trading/TradeMarket.h"

namespace tolvex {

// The chooser of a personal trade. Both ways are closed while trading is halted.
class PersonalTradeBuySellPopUp : public TradeBuySellPopUp {
 public:
  PersonalTradeBuySellPopUp() : TradeBuySellPopUp(std::make_unique<SimulatedMarket>()) {}
};

}  // namespace tolvex
