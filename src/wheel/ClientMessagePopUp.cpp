#include "wheel/ClientMessagePopUp.h"

namespace tolvex {

ClientMessagePopUp::ClientMessagePopUp() : RootElement("ClientMessagePopUp") {}

}  // namespace tolvex
