#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The trade-mode chooser popup.
class TradeStocksPopUp : public RootElement {
 public:
  TradeStocksPopUp();
};

}  // namespace tolvex
