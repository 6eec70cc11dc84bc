#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The contest result and prize claim popup.
class ContestResultPopUp : public CloseOnFade, public RootElement {
 public:
  ContestResultPopUp();
};

}  // namespace tolvex
