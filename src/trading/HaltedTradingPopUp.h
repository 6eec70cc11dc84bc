#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The popup shown after the trading halt.
class HaltedTradingPopUp : public RootElement {
 public:
  HaltedTradingPopUp();
};

}  // namespace tolvex
