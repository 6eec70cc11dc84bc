#pragma once

#include <cstdint>
#include <memory>

#include "competitions/RealStockMarket.h"
#include "trading/TradeBuyPopUp.h"

namespace tolvex {

// The buy slider of a real-stock trade, up to what the net worth and the vanity items pay for. It uses the personal-trade popup's scene objects.
class TRBuyPopUp : public TradeBuyPopUp {
 public:
  static inline uint64_t& sharesCount = RealStockMarket::buying.sharesCount;
  static inline float& priceValue = RealStockMarket::buying.amount;

  TRBuyPopUp() : TradeBuyPopUp(std::make_unique<RealStockMarket>()) {}
};

}  // namespace tolvex
