#include "trading/NewsPopUp.h"

namespace tolvex {

NewsPopUp::NewsPopUp() : RootElement("NewsPopUp") {}

}  // namespace tolvex
