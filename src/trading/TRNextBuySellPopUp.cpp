/*
 * Builds the popup by giving RootElement the object name PersonalTradeNextBuySellPopUp.
 */
#include "trading/TRNextBuySellPopUp.h"

namespace tolvex {

TRNextBuySellPopUp::TRNextBuySellPopUp() : RootElement("PersonalTradeNextBuySellPopUp") {}

}  // namespace tolvex
