#pragma once

#include <cstdint>
#include <memory>

#include "competitions/RealStockMarket.h"
#include "trading/TradeResultPopUp.h"

namespace tolvex {

// The result of a real-stock trade; the notes fly between the competition page's net worth and the tile. It uses the personal-trade popup's scene objects.
class TRConfirmPopUp : public TradeResultPopUp {
 public:
  TRConfirmPopUp() : TradeResultPopUp(std::make_unique<RealStockMarket>()) {}
};

}  // namespace tolvex
