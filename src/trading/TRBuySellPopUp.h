#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The real-stock buy-or-sell chooser popup; it uses the personal-trade chooser's objects.
class TRBuySellPopUp : public CloseOnFade, public RootElement {
 public:
  TRBuySellPopUp();
};

}  // namespace tolvex
