#include "net/NewOldDevicePopUp.h"

namespace tolvex {

NewOldDevicePopUp::NewOldDevicePopUp() : RootElement("NewOldDevicePopUp") {}

}  // namespace tolvex
