#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The rate-the-app popup.
class RateAndroidPopUp : public RootElement {
 public:
  RateAndroidPopUp();
};

}  // namespace tolvex
