#include "competitions/PowerRankingsPopUp.h"

namespace tolvex {

PowerRankingsPopUp::PowerRankingsPopUp() : RootElement("PowerRankingsPopUp") {}

}  // namespace tolvex
