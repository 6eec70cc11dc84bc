#include "wheel/InvestingAllPopUp.h"

namespace tolvex {

InvestingAllPopUp::InvestingAllPopUp() : RootElement("InvestingAllPopUp") {}

}  // namespace tolvex
