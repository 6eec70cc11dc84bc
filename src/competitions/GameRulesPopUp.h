#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The contest rules popup.
class GameRulesPopUp : public CloseOnFade, public RootElement {
 public:
  GameRulesPopUp();
};

}  // namespace tolvex
