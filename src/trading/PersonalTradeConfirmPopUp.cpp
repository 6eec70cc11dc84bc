#include "trading/PersonalTradeConfirmPopUp.h"

namespace tolvex {

PersonalTradeConfirmPopUp::PersonalTradeConfirmPopUp() : RootElement("PersonalTradeConfirmPopUp") {}

}  // namespace tolvex
