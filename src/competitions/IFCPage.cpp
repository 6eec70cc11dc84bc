#include "competitions/IFCPage.h"

namespace tolvex {

IFCPage::IFCPage() : RootElement("IFCPage") {}

}  // namespace tolvex
