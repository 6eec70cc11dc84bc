#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The top bar.
class MainPopUp : public RootElement {
 public:
  MainPopUp();
};

}  // namespace tolvex
