#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The client level information popup.
class ClientInfoPopUp : public CloseOnFade, public RootElement {
 public:
  ClientInfoPopUp();
};

}  // namespace tolvex
