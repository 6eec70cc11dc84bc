#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The personal-trade confirm step popup.
class PersonalTradeNextBuySellPopUp : public CloseOnFade, public RootElement {
 public:
  PersonalTradeNextBuySellPopUp();
};

}  // namespace tolvex
