#include "net/MailPopUp.h"

namespace tolvex {

MailPopUp::MailPopUp() : RootElement("MailPopUp") {}

}  // namespace tolvex
