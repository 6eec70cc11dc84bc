#include "net/AnotherGameStartedPopUp.h"

namespace tolvex {

AnotherGameStartedPopUp::AnotherGameStartedPopUp() : RootElement("AnotherGameStartedPopUp") {}

}  // namespace tolvex
