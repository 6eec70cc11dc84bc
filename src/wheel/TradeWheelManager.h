#pragma once

#include "core/IService.h"
#include "wheel/ITradeWheelManager.h"

namespace tolvex {

// The trade wheel service.
class TradeWheelManager : public ITradeWheelManager, public IService {};

}  // namespace tolvex
