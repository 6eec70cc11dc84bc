#include "wheel/ClientInfoPopUp.h"

namespace tolvex {

ClientInfoPopUp::ClientInfoPopUp() : RootElement("ClientInfoPopUp") {}

}  // namespace tolvex
