#pragma once

#include <cstdint>
#include <tuple>

#include "core/RecordFields.h"

namespace tolvex {

// A real listed stock: as a quote, its price and change in percent; as a holding of the player, the price at which
// the shares are booked and their count. Index i is the i-th ticker of the real-stock list.
class RealTimeStock {
 public:
  RealTimeStock() = default;

  float price = 0.0f;
  float chance = 0.0f;
  uint64_t count = 0;

  static constexpr auto Fields() {
    return std::tuple{
        Field("price", &RealTimeStock::price),
        Field("chance", &RealTimeStock::chance),
        Field("count", &RealTimeStock::count),
    };
  }
};

}  // namespace tolvex
