#include "wheel/NewClientOpenedPopUp.h"

namespace tolvex {

NewClientOpenedPopUp::NewClientOpenedPopUp() : RootElement("NewClientOpenedPopUp") {}

}  // namespace tolvex
