#include "trading/PersonalTradeNextBuySellPopUp.h"

namespace tolvex {

PersonalTradeNextBuySellPopUp::PersonalTradeNextBuySellPopUp() : RootElement("PersonalTradeNextBuySellPopUp") {}

}  // namespace tolvex
