#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The legends page with the crown standings.
class LegendsPage : public CloseOnFade, public RootElement {
 public:
  LegendsPage();
};

}  // namespace tolvex
