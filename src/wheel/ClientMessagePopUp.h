#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The client message popup.
class ClientMessagePopUp : public RootElement {
 public:
  ClientMessagePopUp();
};

}  // namespace tolvex
