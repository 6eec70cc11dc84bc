#include "competitions/PrizeListPopUp.h"

namespace tolvex {

PrizeListPopUp::PrizeListPopUp() : RootElement("PrizeListPopUp") {}

}  // namespace tolvex
