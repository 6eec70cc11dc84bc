/*
 * Gives RootElement the popup's name and adds no behaviour.
 */
#include "net/NoInternetPopUp.h"

namespace tolvex {

NoInternetPopUp::NoInternetPopUp() : RootElement("NoInternetPopUp") {}

}  // namespace tolvex
