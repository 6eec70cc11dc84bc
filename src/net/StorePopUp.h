#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The store popup.
class StorePopUp : public RootElement {
 public:
  StorePopUp();
};

}  // namespace tolvex
