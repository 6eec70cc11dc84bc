#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The daily challenges information popup.
class DailyChallengesPopUp : public CloseOnFade, public RootElement {
 public:
  DailyChallengesPopUp();
};

}  // namespace tolvex
