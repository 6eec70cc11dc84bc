#pragma once

#include <string>
#include <vector>

#include "core/Enumerators.h"

namespace tolvex {

// Interstitial and rewarded video ads.
class IADManager {
 public:
  virtual ~IADManager() = default;

  // What the next rewarded video pays, set by the asker before ShowAD: the parameters of its change action (the
  // news item to break; the name of the client to reopen). The video shown keeps the payload it was shown with.
  virtual void Reward(std::vector<std::string> parameters) = 0;
  // Whether an ad of that kind is ready to show.
  virtual bool IsLoaded(Enumerators::AdsType type) const = 0;
  // Records the asker, then shows a ready ad of that kind.
  virtual void ShowAD(Enumerators::AdsType type, Enumerators::AdsCaller caller) = 0;
};

}  // namespace tolvex
