#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The trillionaires club welcome. Collect only closes it: the trillionaires crown came with the award.
class WelcomeToTrillionairesClubPopUp : public RootElement {
 public:
  WelcomeToTrillionairesClubPopUp();
  void Init() override;

 private:
  void OnClickButtonCollect();
};

}  // namespace tolvex
