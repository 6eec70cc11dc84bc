#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The client chooser popup.
class SelectAccountPopUp : public RootElement {
 public:
  SelectAccountPopUp();
};

}  // namespace tolvex
