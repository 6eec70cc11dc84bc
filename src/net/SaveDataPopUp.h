#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The end-of-tutorial popup that links the new account to a sign-in or skips.
class SaveDataPopUp : public RootElement {
 public:
  SaveDataPopUp();
  // The server says the account the player chose is already linked to another player.
  void AccountAlreadyLinked() {}
};

}  // namespace tolvex
