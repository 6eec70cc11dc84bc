#pragma once

#include "core/Enumerators.h"

namespace tolvex {

// Interstitial and rewarded video ads.
class IADManager {
 public:
  virtual ~IADManager() = default;

  // Whether an ad of that kind is ready to show.
  virtual bool IsLoaded(Enumerators::AdsType type) const = 0;
  // Records the asker, then shows a ready ad of that kind.
  virtual void ShowAD(Enumerators::AdsType type, Enumerators::AdsCaller caller) = 0;
};

}  // namespace tolvex
