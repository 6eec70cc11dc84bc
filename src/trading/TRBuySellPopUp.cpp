/*
 * Builds the popup by giving RootElement the object name PersonalTradeBuySellPopUp.
 */
#include "trading/TRBuySellPopUp.h"

namespace tolvex {

TRBuySellPopUp::TRBuySellPopUp() : RootElement("PersonalTradeBuySellPopUp") {}

}  // namespace tolvex
