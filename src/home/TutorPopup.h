#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The help popup with the tutorial videos.
class TutorPopup : public RootElement {
 public:
  TutorPopup();
};

}  // namespace tolvex
