#include "net/ChangeNamePopUp.h"

namespace tolvex {

ChangeNamePopUp::ChangeNamePopUp() : RootElement("ChangeNamePopUp") {}

}  // namespace tolvex
