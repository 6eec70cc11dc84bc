#pragma once

#include <cstdint>

#include "core/Enumerators.h"

namespace tolvex {

// What the trade wheel page asks of popups that parts above it show. A popup in the state's set that does not
// offer the view is shown as it is, without the page's details.

// The bonus popup: a wheel-slot bonus, or the client's challenge bonus (TolvexCash with its amount).
class IBonusItemView {
 public:
  virtual ~IBonusItemView() = default;
  virtual void ShowInfo(Enumerators::BonusNames bonus, uint64_t amount) = 0;
};

}  // namespace tolvex
