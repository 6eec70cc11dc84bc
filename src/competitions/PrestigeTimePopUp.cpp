#include "competitions/PrestigeTimePopUp.h"

namespace tolvex {

PrestigeTimePopUp::PrestigeTimePopUp() : RootElement("PrestigeTimePopUp") {}

}  // namespace tolvex
