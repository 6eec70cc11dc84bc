#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The popup that breaks the pending news at once.
class BreakNewsNowPopUp : public CloseOnFade, public RootElement {
 public:
  BreakNewsNowPopUp();
};

}  // namespace tolvex
