#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The trillionaires standings popup.
class TrillionairesStandingsPopUp : public CloseOnFade, public RootElement {
 public:
  TrillionairesStandingsPopUp();
};

}  // namespace tolvex
