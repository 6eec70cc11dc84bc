#include "wheel/CantSpinNowPopUp.h"

namespace tolvex {

CantSpinNowPopUp::CantSpinNowPopUp() : RootElement("CantSpinNowPopUp") {}

}  // namespace tolvex
