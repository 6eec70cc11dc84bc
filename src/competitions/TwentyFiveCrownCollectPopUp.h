#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The notice that 25 crowns made a trillionaires crown.
class TwentyFiveCrownCollectPopUp : public RootElement {
 public:
  TwentyFiveCrownCollectPopUp();
};

}  // namespace tolvex
