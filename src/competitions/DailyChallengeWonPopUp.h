#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The daily challenge won popup.
class DailyChallengeWonPopUp : public CloseOnFade, public RootElement {
 public:
  DailyChallengeWonPopUp();
};

}  // namespace tolvex
