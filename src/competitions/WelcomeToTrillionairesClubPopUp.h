#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The trillionaires club welcome notice.
class WelcomeToTrillionairesClubPopUp : public RootElement {
 public:
  WelcomeToTrillionairesClubPopUp();
};

}  // namespace tolvex
