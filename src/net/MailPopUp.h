#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The e-mail login and sign-up popup.
class MailPopUp : public CloseOnFade, public RootElement {
 public:
  MailPopUp();
};

}  // namespace tolvex
