#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The real-stock sell popup; it uses the personal-trade sell popup's objects.
class TRSellPopUp : public CloseOnFade, public RootElement {
 public:
  TRSellPopUp();
};

}  // namespace tolvex
