#pragma once

#include <tuple>

#include "player/GlobalMessageBase.h"

namespace tolvex {

// A daily summary of the real-stock competition. Only the server makes them; the description holds a StockSend
// written at its message level (StockSend::MessageLevel).
class StockMessage final : public GlobalMessageBase {
 public:
  StockMessage() = default;

  static constexpr auto Fields() { return HeaderFields<StockMessage>(); }
};

}  // namespace tolvex
