#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The popup shown when no rewarded video is ready.
class NoVideoAvaliablePopUp : public CloseOnFade, public RootElement {
 public:
  NoVideoAvaliablePopUp();
};

}  // namespace tolvex
