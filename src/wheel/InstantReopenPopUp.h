#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The popup that spends FC to refill vials or reopen a closed client account.
class InstantReopenPopUp : public CloseOnFade, public RootElement {
 public:
  InstantReopenPopUp();
};

}  // namespace tolvex
