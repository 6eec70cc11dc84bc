#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The settings popup.
class SettingsPopUp : public CloseOnFade, public RootElement {
 public:
  SettingsPopUp();
};

}  // namespace tolvex
