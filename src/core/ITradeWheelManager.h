#pragma once

namespace tolvex {

// The trade wheel and the client rules on the game clock.
class ITradeWheelManager {
 public:
  virtual ~ITradeWheelManager() = default;

  // True while the wheel plays a client's account, false in contest mode.
  virtual bool IsClient() const = 0;
  virtual void IsClient(bool value) = 0;
};

}  // namespace tolvex
