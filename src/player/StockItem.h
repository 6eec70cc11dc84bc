#pragma once

#include <cstdint>
#include <tuple>

#include "core/RecordFields.h"

namespace tolvex {

// A vanity item lost on a day of the real-stock competition.
class StockItem {
 public:
  StockItem() = default;

  int32_t lvlItem = 0;
  // The item kind's number.
  int32_t itemType = 0;

  static constexpr auto Fields() {
    return std::tuple{
        Field("lvlItem", &StockItem::lvlItem),
        Field("itemType", &StockItem::itemType),
    };
  }
};

}  // namespace tolvex
