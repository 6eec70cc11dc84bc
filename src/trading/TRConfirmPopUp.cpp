/*
 * Builds the popup by giving RootElement the object name PersonalTradeConfirmPopUp.
 */
#include "trading/TRConfirmPopUp.h"

namespace tolvex {

TRConfirmPopUp::TRConfirmPopUp() : RootElement("PersonalTradeConfirmPopUp") {}

}  // namespace tolvex
