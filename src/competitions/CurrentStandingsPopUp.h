#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The contest standings popup.
class CurrentStandingsPopUp : public CloseOnFade, public RootElement {
 public:
  CurrentStandingsPopUp();
};

}  // namespace tolvex
