#include "net/CodePopUp.h"

namespace tolvex {

CodePopUp::CodePopUp() : RootElement("CodePopUp") {}

}  // namespace tolvex
