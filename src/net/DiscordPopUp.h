#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The community-chat invitation popup.
class DiscordPopUp : public CloseOnFade, public RootElement {
 public:
  DiscordPopUp();
};

}  // namespace tolvex
