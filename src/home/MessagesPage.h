#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The inbox page.
class MessagesPage : public RootElement {
 public:
  MessagesPage();
};

}  // namespace tolvex
