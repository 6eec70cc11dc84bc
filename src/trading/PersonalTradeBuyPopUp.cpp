#include "trading/PersonalTradeBuyPopUp.h"

namespace tolvex {

PersonalTradeBuyPopUp::PersonalTradeBuyPopUp() : RootElement("PersonalTradeBuyPopUp") {}

}  // namespace tolvex
