#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The popup that explains one figure of a client level.
class ClientInfoMessagePopUp : public CloseOnFade, public RootElement {
 public:
  ClientInfoMessagePopUp();
};

}  // namespace tolvex
