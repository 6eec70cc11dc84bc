#include "net/NoVideoAvaliablePopUp.h"

namespace tolvex {

NoVideoAvaliablePopUp::NoVideoAvaliablePopUp() : RootElement("NoVideoAvaliablePopUp") {}

}  // namespace tolvex
