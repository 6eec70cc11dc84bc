#include "wheel/InstantReopenPopUp.h"

namespace tolvex {

InstantReopenPopUp::InstantReopenPopUp() : RootElement("InstantReopenPopUp") {}

}  // namespace tolvex
