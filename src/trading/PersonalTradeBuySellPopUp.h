#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The personal-trade buy-or-sell chooser popup.
class PersonalTradeBuySellPopUp : public CloseOnFade, public RootElement {
 public:
  PersonalTradeBuySellPopUp();
};

}  // namespace tolvex
