#include "competitions/DailyChallengeWonPopUp.h"

namespace tolvex {

DailyChallengeWonPopUp::DailyChallengeWonPopUp() : RootElement("DailyChallengeWonPopUp") {}

}  // namespace tolvex
