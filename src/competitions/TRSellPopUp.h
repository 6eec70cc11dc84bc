#pragma once

#include <cstdint>
#include <memory>

#include "competitions/RealStockMarket.h"
#include "trading/TradeSellPopUp.h"

namespace tolvex {

// The sell slider of a real-stock trade. It uses the personal-trade popup's scene objects.
class TRSellPopUp : public TradeSellPopUp {
 public:
  static inline uint64_t& sharesCount = RealStockMarket::selling.sharesCount;
  static inline float& sellValue = RealStockMarket::selling.amount;

  TRSellPopUp() : TradeSellPopUp(std::make_unique<RealStockMarket>()) {}
};

}  // namespace tolvex
