#include "net/AnotherGameDownloadPopUp.h"

namespace tolvex {

AnotherGameDownloadPopUp::AnotherGameDownloadPopUp() : RootElement("AnotherGameDownloadPopUp") {}

}  // namespace tolvex
