#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The e-mail login and sign-up popup.
class MailPopUp : public CloseOnFade, public RootElement {
 public:
  MailPopUp();
  // Opens the next show as the sign-up of a new e-mail login.
  void ShowForSignUp() {}
};

}  // namespace tolvex
