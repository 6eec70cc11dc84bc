#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The next vanity item popup.
class NextVanityItemPopUp : public CloseOnFade, public RootElement {
 public:
  NextVanityItemPopUp();
};

}  // namespace tolvex
