#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The bonus popup.
class BonusItemPopUp : public RootElement {
 public:
  BonusItemPopUp();
};

}  // namespace tolvex
