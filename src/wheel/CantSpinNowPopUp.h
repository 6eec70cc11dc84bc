#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The contest notice popup when no spin or no contest money is left.
class CantSpinNowPopUp : public CloseOnFade, public RootElement {
 public:
  CantSpinNowPopUp();
};

}  // namespace tolvex
