#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The free FC gift popup of the first run.
class FreeFCPopUp : public RootElement {
 public:
  FreeFCPopUp();
};

}  // namespace tolvex
