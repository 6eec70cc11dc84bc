#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The popup that celebrates a newly opened client or client level.
class NewClientOpenedPopUp : public CloseOnFade, public RootElement {
 public:
  NewClientOpenedPopUp();
};

}  // namespace tolvex
