#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The power rankings popup.
class PowerRankingsPopUp : public CloseOnFade, public RootElement {
 public:
  PowerRankingsPopUp();
};

}  // namespace tolvex
