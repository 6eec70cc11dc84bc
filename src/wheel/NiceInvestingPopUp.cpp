#include "wheel/NiceInvestingPopUp.h"

namespace tolvex {

NiceInvestingPopUp::NiceInvestingPopUp() : RootElement("NiceInvestingPopUp") {}

}  // namespace tolvex
