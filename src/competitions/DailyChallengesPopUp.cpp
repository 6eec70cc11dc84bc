#include "competitions/DailyChallengesPopUp.h"

namespace tolvex {

DailyChallengesPopUp::DailyChallengesPopUp() : RootElement("DailyChallengesPopUp") {}

}  // namespace tolvex
