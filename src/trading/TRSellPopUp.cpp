/*
 * Builds the popup by giving RootElement the object name PersonalTradeSellPopUp.
 */
#include "trading/TRSellPopUp.h"

namespace tolvex {

TRSellPopUp::TRSellPopUp() : RootElement("PersonalTradeSellPopUp") {}

}  // namespace tolvex
