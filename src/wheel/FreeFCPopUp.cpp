#include "wheel/FreeFCPopUp.h"

namespace tolvex {

FreeFCPopUp::FreeFCPopUp() : RootElement("FreeFCPopUp") {}

}  // namespace tolvex
