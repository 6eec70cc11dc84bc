#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The contest prize list popup.
class PrizeListPopUp : public CloseOnFade, public RootElement {
 public:
  PrizeListPopUp();
};

}  // namespace tolvex
