#include "competitions/BonusItemPopUp.h"

namespace tolvex {

BonusItemPopUp::BonusItemPopUp() : RootElement("BonusItemPopUp") {}

}  // namespace tolvex
