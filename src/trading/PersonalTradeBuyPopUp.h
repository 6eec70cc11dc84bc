#pragma once

#include <cstdint>
#include <memory>

#include "trading/TradeBuyPopUp.h"
#include "trading/TradeMarket.h"

namespace tolvex {

// The buy slider of a personal trade, up to what the Tolvex cash pays for; the cost is a whole amount.
class PersonalTradeBuyPopUp : public TradeBuyPopUp {
 public:
  static inline uint64_t& sharesCount = SimulatedMarket::buying.sharesCount;
  static inline uint64_t& priceValue = SimulatedMarket::buying.whole;

  PersonalTradeBuyPopUp() : TradeBuyPopUp(std::make_unique<SimulatedMarket>()) {}
};

}  // namespace tolvex
