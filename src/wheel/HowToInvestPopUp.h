#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The personal-trade how-to-play popup.
class HowToInvestPopUp : public CloseOnFade, public RootElement {
 public:
  HowToInvestPopUp();
};

}  // namespace tolvex
