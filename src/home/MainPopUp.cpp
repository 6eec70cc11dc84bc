#include "home/MainPopUp.h"

namespace tolvex {

MainPopUp::MainPopUp() : RootElement("MainPopUp") {}

}  // namespace tolvex
