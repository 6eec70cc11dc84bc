#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The popup that restores an account or links this device.
class RetrieveDataPopUp : public CloseOnFade, public RootElement {
 public:
  RetrieveDataPopUp();
};

}  // namespace tolvex
