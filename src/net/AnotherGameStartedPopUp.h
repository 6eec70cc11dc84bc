#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The popup shown while the server does not let this device play.
class AnotherGameStartedPopUp : public RootElement {
 public:
  AnotherGameStartedPopUp();
};

}  // namespace tolvex
