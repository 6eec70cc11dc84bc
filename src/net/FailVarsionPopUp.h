#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The popup shown when the client version is older than the server's.
class FailVarsionPopUp : public RootElement {
 public:
  FailVarsionPopUp();
};

}  // namespace tolvex
