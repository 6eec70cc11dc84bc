#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The player name change popup.
class ChangeNamePopUp : public CloseOnFade, public RootElement {
 public:
  ChangeNamePopUp();
};

}  // namespace tolvex
