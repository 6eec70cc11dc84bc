#pragma once

#include <memory>

#include "trading/TradeResultPopUp.h"
#include "trading/TradeMarket.h"

namespace tolvex {

// The result of a personal trade; it has the pages offer the next vanity item again, and the notes fly between the
// top bar's cash and the tile.
class PersonalTradeConfirmPopUp : public TradeResultPopUp {
 public:
  PersonalTradeConfirmPopUp() : TradeResultPopUp(std::make_unique<SimulatedMarket>()) {}
};

}  // namespace tolvex
