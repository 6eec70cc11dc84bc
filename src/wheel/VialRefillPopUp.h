#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The vial refill popup.
class VialRefillPopUp : public CloseOnFade, public RootElement {
 public:
  VialRefillPopUp();
};

}  // namespace tolvex
