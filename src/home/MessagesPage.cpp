#include "home/MessagesPage.h"

namespace tolvex {

MessagesPage::MessagesPage() : RootElement("MessagesPage") {}

}  // namespace tolvex
