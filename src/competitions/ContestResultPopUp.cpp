#include "competitions/ContestResultPopUp.h"

namespace tolvex {

ContestResultPopUp::ContestResultPopUp() : RootElement("ContestResultPopUp") {}

}  // namespace tolvex
