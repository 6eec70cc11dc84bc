#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The personal-trade buy popup.
class PersonalTradeBuyPopUp : public CloseOnFade, public RootElement {
 public:
  PersonalTradeBuyPopUp();
};

}  // namespace tolvex
