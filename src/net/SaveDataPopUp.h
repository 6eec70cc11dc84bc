#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The end-of-tutorial popup that links the new account to a sign-in or skips.
class SaveDataPopUp : public RootElement {
 public:
  SaveDataPopUp();
};

}  // namespace tolvex
