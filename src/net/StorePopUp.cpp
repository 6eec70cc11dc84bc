#include "net/StorePopUp.h"

namespace tolvex {

StorePopUp::StorePopUp() : RootElement("StorePopUp") {}

}  // namespace tolvex
