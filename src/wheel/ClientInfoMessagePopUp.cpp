#include "wheel/ClientInfoMessagePopUp.h"

namespace tolvex {

ClientInfoMessagePopUp::ClientInfoMessagePopUp() : RootElement("ClientInfoMessagePopUp") {}

}  // namespace tolvex
