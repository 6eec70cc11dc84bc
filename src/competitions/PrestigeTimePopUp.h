#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The notice shown after the trading halt.
class PrestigeTimePopUp : public RootElement {
 public:
  PrestigeTimePopUp();
};

}  // namespace tolvex
