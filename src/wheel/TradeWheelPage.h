#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The trade wheel page.
class TradeWheelPage : public RootElement {
 public:
  TradeWheelPage();
};

}  // namespace tolvex
