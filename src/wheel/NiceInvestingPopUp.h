#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The next vanity item offer popup.
class NiceInvestingPopUp : public CloseOnFade, public RootElement {
 public:
  NiceInvestingPopUp();
};

}  // namespace tolvex
