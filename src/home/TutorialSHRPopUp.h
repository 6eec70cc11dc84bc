#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The trade-wheel hint popup.
class TutorialSHRPopUp : public RootElement {
 public:
  TutorialSHRPopUp();
};

}  // namespace tolvex
