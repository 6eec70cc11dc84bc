#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The next-season notice popup.
class NextSeasonPopUp : public CloseOnFade, public RootElement {
 public:
  NextSeasonPopUp();
};

}  // namespace tolvex
