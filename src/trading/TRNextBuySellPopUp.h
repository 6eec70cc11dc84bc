#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The real-stock confirm step popup; it uses the personal-trade step popup's objects.
class TRNextBuySellPopUp : public CloseOnFade, public RootElement {
 public:
  TRNextBuySellPopUp();
};

}  // namespace tolvex
