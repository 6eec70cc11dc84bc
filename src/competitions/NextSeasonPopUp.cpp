#include "competitions/NextSeasonPopUp.h"

namespace tolvex {

NextSeasonPopUp::NextSeasonPopUp() : RootElement("NextSeasonPopUp") {}

}  // namespace tolvex
