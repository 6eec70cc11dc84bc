#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The warning before staking almost all the money, with the toggle that stops it for the current screen.
class InvestingAllPopUp : public CloseOnFade, public RootElement {
 public:
  InvestingAllPopUp();
  void Init() override;

 private:
  void OnClickClose();
  void OnToggleChanged(bool value);
};

}  // namespace tolvex
