#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The home page.
class MainMenuPage : public RootElement {
 public:
  MainMenuPage();
};

}  // namespace tolvex
