#include "trading/HaltedTradingPopUp.h"

namespace tolvex {

HaltedTradingPopUp::HaltedTradingPopUp() : RootElement("HaltedTradingPopUp") {}

}  // namespace tolvex
