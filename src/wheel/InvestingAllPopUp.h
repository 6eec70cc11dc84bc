#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The warning popup before staking almost all the money.
class InvestingAllPopUp : public CloseOnFade, public RootElement {
 public:
  InvestingAllPopUp();
};

}  // namespace tolvex
