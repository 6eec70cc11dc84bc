#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The my-stocks standings popup.
class MyStocksStandingsPopUp : public CloseOnFade, public RootElement {
 public:
  MyStocksStandingsPopUp();
};

}  // namespace tolvex
