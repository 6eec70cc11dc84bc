#include "competitions/CurrentStandingsPopUp.h"

namespace tolvex {

CurrentStandingsPopUp::CurrentStandingsPopUp() : RootElement("CurrentStandingsPopUp") {}

}  // namespace tolvex
