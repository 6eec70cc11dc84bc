#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The daily real-stock competition summary popup.
class DailyIFCSummaryPopUp : public CloseOnFade, public RootElement {
 public:
  DailyIFCSummaryPopUp();
};

}  // namespace tolvex
