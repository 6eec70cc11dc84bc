#include "wheel/SelectAccountPopUp.h"

namespace tolvex {

SelectAccountPopUp::SelectAccountPopUp() : RootElement("SelectAccountPopUp") {}

}  // namespace tolvex
