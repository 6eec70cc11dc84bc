#pragma once

#include <cstdint>

#include "core/Enumerators.h"

namespace tolvex {

class Item;

// What the trade wheel page asks of popups that other parts show. A popup in the state's set that does not offer
// the view counts as missing: the step that needs it does nothing.

// The contest notice: no spins left today (true) or all contest money lost (false).
class ICantSpinNowView {
 public:
  virtual ~ICantSpinNowView() = default;
  virtual void SetInfo(bool isNoSpins) = 0;
};

// The next vanity item offer.
class INiceInvestingView {
 public:
  virtual ~INiceInvestingView() = default;
  // Whether the offer may be shown at all in this run.
  virtual bool IsShow() const = 0;
  virtual void SetInfo(const Item& item) = 0;
};

// The bonus popup: a wheel-slot bonus, or the client's challenge bonus (TolvexCash with its amount).
class IBonusItemView {
 public:
  virtual ~IBonusItemView() = default;
  virtual void ShowInfo(Enumerators::BonusNames bonus, uint64_t amount) = 0;
};

}  // namespace tolvex
