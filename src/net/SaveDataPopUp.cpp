#include "net/SaveDataPopUp.h"

namespace tolvex {

SaveDataPopUp::SaveDataPopUp() : RootElement("SaveDataPopUp") {}

}  // namespace tolvex
