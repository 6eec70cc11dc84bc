#pragma once

#include <cstdint>

#include "core/Enumerators.h"

namespace tolvex {

// The bonus popup as the wheel page and the ad service see it: they announce a bonus and the popup credits it on
// OK. A `cash` of 0 stands for the popup's default amount.
class IBonusView {
 public:
  virtual ~IBonusView() = default;

  virtual void ShowInfo(Enumerators::BonusNames bonusName, int64_t cash) = 0;
};

}  // namespace tolvex
