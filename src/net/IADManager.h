#pragma once

namespace tolvex {

// Interstitial and rewarded video ads.
class IADManager {
 public:
  virtual ~IADManager() = default;
};

}  // namespace tolvex
