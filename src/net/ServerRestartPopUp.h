#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The popup shown on the server's restart announcement.
class ServerRestartPopUp : public RootElement {
 public:
  ServerRestartPopUp();
};

}  // namespace tolvex
