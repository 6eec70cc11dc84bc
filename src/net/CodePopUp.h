#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The device-transfer popup that shows or takes the link code.
class CodePopUp : public CloseOnFade, public RootElement {
 public:
  CodePopUp();
};

}  // namespace tolvex
