#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The real-stock buy popup; it uses the personal-trade buy popup's objects.
class TRBuyPopUp : public CloseOnFade, public RootElement {
 public:
  TRBuyPopUp();
};

}  // namespace tolvex
