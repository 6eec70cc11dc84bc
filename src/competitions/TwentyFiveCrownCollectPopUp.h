#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The notice that 25 crowns made a trillionaires crown; Got it leads to the club's welcome.
class TwentyFiveCrownCollectPopUp : public RootElement {
 public:
  TwentyFiveCrownCollectPopUp();
  void Init() override;

 private:
  void OnClickButtonGotIt();
};

}  // namespace tolvex
