#include "trading/BreakNewsNowPopUp.h"

namespace tolvex {

BreakNewsNowPopUp::BreakNewsNowPopUp() : RootElement("BreakNewsNowPopUp") {}

}  // namespace tolvex
