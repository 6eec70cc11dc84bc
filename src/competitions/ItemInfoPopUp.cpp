#include "competitions/ItemInfoPopUp.h"

namespace tolvex {

ItemInfoPopUp::ItemInfoPopUp() : RootElement("ItemInfoPopup") {}

}  // namespace tolvex
