#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The real-stock competition page.
class IFCPage : public RootElement {
 public:
  IFCPage();
};

}  // namespace tolvex
