#include "trading/PersonalTradeSellPopUp.h"

namespace tolvex {

PersonalTradeSellPopUp::PersonalTradeSellPopUp() : RootElement("PersonalTradeSellPopUp") {}

}  // namespace tolvex
