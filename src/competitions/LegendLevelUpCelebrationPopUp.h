#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The legend level-up celebration popup.
class LegendLevelUpCelebrationPopUp : public RootElement {
 public:
  LegendLevelUpCelebrationPopUp();
};

}  // namespace tolvex
