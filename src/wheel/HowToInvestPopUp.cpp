#include "wheel/HowToInvestPopUp.h"

namespace tolvex {

HowToInvestPopUp::HowToInvestPopUp() : RootElement("HowToInvestPopUp") {}

}  // namespace tolvex
