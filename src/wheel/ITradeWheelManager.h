#pragma once

namespace tolvex {

// The trade wheel and the client rules on the game clock.
class ITradeWheelManager {
 public:
  virtual ~ITradeWheelManager() = default;
};

}  // namespace tolvex
