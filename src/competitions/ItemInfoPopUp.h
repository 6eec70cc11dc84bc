#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The vanity item information popup.
class ItemInfoPopUp : public CloseOnFade, public RootElement {
 public:
  ItemInfoPopUp();
};

}  // namespace tolvex
