#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The personal-trade sell popup.
class PersonalTradeSellPopUp : public CloseOnFade, public RootElement {
 public:
  PersonalTradeSellPopUp();
};

}  // namespace tolvex
