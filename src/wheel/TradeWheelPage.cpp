#include "wheel/TradeWheelPage.h"

namespace tolvex {

TradeWheelPage::TradeWheelPage() : RootElement("TradeWheelPage") {}

}  // namespace tolvex
