#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "player/IFCTitleHolders.h"
#include "engine/DateTime.h"
#include "core/RecordFields.h"
#include "player/StockItem.h"

namespace tolvex {

// The summary of one day of the real-stock competition. The server writes it into a stock message's description at
// nesting level 4, so that it fits inside the mailbox's own text; the device only reads it.
class StockSend {
 public:
  // The nesting level of the summary's text inside a stock message.
  static constexpr int MessageLevel = 4;

  StockSend() = default;

  uint64_t invested = 0;
  float lossGain = 0.0f;
  // The day's change in percent.
  float change = 0.0f;
  engine::DateTime date;
  std::vector<IFCTitleHolders> iFCTitleHolders;
  std::vector<StockItem> lossStockItems;
  uint64_t rank = 0;

  static constexpr auto Fields() {
    return std::tuple{
        Field("invested", &StockSend::invested),
        Field("lossGain", &StockSend::lossGain),
        Field("change", &StockSend::change),
        Field("date", &StockSend::date),
        Field("iFCTitleHolders", &StockSend::iFCTitleHolders),
        Field("lossStockItems", &StockSend::lossStockItems),
        Field("rank", &StockSend::rank),
    };
  }
};

}  // namespace tolvex
