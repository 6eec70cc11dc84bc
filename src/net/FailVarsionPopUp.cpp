#include "net/FailVarsionPopUp.h"

namespace tolvex {

FailVarsionPopUp::FailVarsionPopUp() : RootElement("FailVersionPopUp") {}

}  // namespace tolvex
