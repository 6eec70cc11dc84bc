#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The personal-trade how-to-play sheet; its content is the scene's.
class HowToInvestPopUp : public CloseOnFade, public RootElement {
 public:
  HowToInvestPopUp();
  void Init() override;

 private:
  void OnClickClose();
};

}  // namespace tolvex
