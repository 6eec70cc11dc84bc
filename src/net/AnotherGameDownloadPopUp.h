#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The popup that recommends another game.
class AnotherGameDownloadPopUp : public CloseOnFade, public RootElement {
 public:
  AnotherGameDownloadPopUp();
};

}  // namespace tolvex
