#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The personal-trade result popup.
class PersonalTradeConfirmPopUp : public CloseOnFade, public RootElement {
 public:
  PersonalTradeConfirmPopUp();
};

}  // namespace tolvex
