#include "competitions/TwentyFiveCrownCollectPopUp.h"

namespace tolvex {

TwentyFiveCrownCollectPopUp::TwentyFiveCrownCollectPopUp() : RootElement("TwentyFiveCrownCollectPopUp") {}

}  // namespace tolvex
