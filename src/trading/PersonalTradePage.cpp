#include "trading/PersonalTradePage.h"

namespace tolvex {

PersonalTradePage::PersonalTradePage() : RootElement("PersonalTradePage") {}

}  // namespace tolvex
