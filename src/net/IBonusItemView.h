#pragma once

#include <cstdint>

#include "core/Enumerators.h"

namespace tolvex {

// The bonus popup, as those who hand out a bonus see it: it announces the bonus and credits it on OK.
class IBonusItemView {
 public:
  virtual ~IBonusItemView() = default;

  virtual void ShowInfo(Enumerators::BonusNames bonusName, int64_t cash) = 0;
};

}  // namespace tolvex
