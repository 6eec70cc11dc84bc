#include "competitions/LegendLevelUpCelebrationPopUp.h"

namespace tolvex {

LegendLevelUpCelebrationPopUp::LegendLevelUpCelebrationPopUp() : RootElement("LegendLevelUpCelebrationPopUp") {}

}  // namespace tolvex
