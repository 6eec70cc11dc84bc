/*
 * Builds the popup by giving RootElement the object name PersonalTradeBuyPopUp.
 */
#include "trading/TRBuyPopUp.h"

namespace tolvex {

TRBuyPopUp::TRBuyPopUp() : RootElement("PersonalTradeBuyPopUp") {}

}  // namespace tolvex
