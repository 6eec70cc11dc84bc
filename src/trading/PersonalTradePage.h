#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The personal-trade page.
class PersonalTradePage : public RootElement {
 public:
  PersonalTradePage();
};

}  // namespace tolvex
