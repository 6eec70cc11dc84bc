#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The first-run tutorial page.
class TutorialPage : public RootElement {
 public:
  TutorialPage();
};

}  // namespace tolvex
