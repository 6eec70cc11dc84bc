#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The news story popup.
class NewsPopUp : public CloseOnFade, public RootElement {
 public:
  NewsPopUp();
};

}  // namespace tolvex
