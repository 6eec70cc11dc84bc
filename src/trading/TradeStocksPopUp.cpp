#include "trading/TradeStocksPopUp.h"

namespace tolvex {

TradeStocksPopUp::TradeStocksPopUp() : RootElement("TradeStocksPopUp") {}

}  // namespace tolvex
