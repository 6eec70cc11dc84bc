#include "wheel/VialRefillPopUp.h"

namespace tolvex {

VialRefillPopUp::VialRefillPopUp() : RootElement("VialRefillPopUp") {}

}  // namespace tolvex
