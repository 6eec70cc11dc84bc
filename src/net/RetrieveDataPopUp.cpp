#include "net/RetrieveDataPopUp.h"

namespace tolvex {

RetrieveDataPopUp::RetrieveDataPopUp() : RootElement("RetrieveDataPopUp") {}

}  // namespace tolvex
