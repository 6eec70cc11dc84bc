#pragma once

#include <cstdint>
#include <memory>

#include "trading/TradeSellPopUp.h"
#include "trading/TradeMarket.h"

namespace tolvex {

// The sell slider of a personal trade; the return is a whole amount.
class PersonalTradeSellPopUp : public TradeSellPopUp {
 public:
  static inline uint64_t& sharesCount = SimulatedMarket::selling.sharesCount;
  static inline uint64_t& sellValue = SimulatedMarket::selling.whole;

  PersonalTradeSellPopUp() : TradeSellPopUp(std::make_unique<SimulatedMarket>()) {}
};

}  // namespace tolvex
