#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The popup shown when the game server cannot be reached.
class NoInternetPopUp : public RootElement {
 public:
  NoInternetPopUp();
};

}  // namespace tolvex
