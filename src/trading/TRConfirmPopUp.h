#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The real-stock trade result popup; it uses the personal-trade result popup's objects.
class TRConfirmPopUp : public CloseOnFade, public RootElement {
 public:
  TRConfirmPopUp();
};

}  // namespace tolvex
