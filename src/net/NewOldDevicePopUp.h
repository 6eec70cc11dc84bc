#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The popup that chooses the old or the new device before the link code.
class NewOldDevicePopUp : public CloseOnFade, public RootElement {
 public:
  NewOldDevicePopUp();
};

}  // namespace tolvex
