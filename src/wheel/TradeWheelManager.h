#pragma once

#include "core/IService.h"
#include "core/ITradeWheelManager.h"

namespace tolvex {

// The trade wheel service.
class TradeWheelManager : public ITradeWheelManager, public IService {
 public:
  bool IsClient() const override { return _isClient; }
  void IsClient(bool value) override { _isClient = value; }

 private:
  bool _isClient = false;
};

}  // namespace tolvex
