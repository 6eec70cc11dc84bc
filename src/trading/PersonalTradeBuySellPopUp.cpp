#include "trading/PersonalTradeBuySellPopUp.h"

namespace tolvex {

PersonalTradeBuySellPopUp::PersonalTradeBuySellPopUp() : RootElement("PersonalTradeBuySellPopUp") {}

}  // namespace tolvex
