#include "net/ServerRestartPopUp.h"

namespace tolvex {

// The popup keeps the visibility its object has in the scene.
ServerRestartPopUp::ServerRestartPopUp() : RootElement("ServerRestartPopUp", false) {}

}  // namespace tolvex
