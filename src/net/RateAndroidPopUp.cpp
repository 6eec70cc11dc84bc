#include "net/RateAndroidPopUp.h"

namespace tolvex {

RateAndroidPopUp::RateAndroidPopUp() : RootElement("RateAndroidPopUp") {}

}  // namespace tolvex
