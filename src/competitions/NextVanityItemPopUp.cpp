#include "competitions/NextVanityItemPopUp.h"

namespace tolvex {

NextVanityItemPopUp::NextVanityItemPopUp() : RootElement("NextVanityItemPopUp") {}

}  // namespace tolvex
