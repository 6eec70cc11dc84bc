#pragma once

#include "core/IService.h"
#include "net/IADManager.h"

namespace tolvex {

// The ad service. Until the ad SDK stands in, nothing is ever loaded, so nothing is shown.
class ADManager : public IADManager, public IService {
 public:
  bool IsLoaded(Enumerators::AdsType) const override { return false; }
  void ShowAD(Enumerators::AdsType, Enumerators::AdsCaller caller) override { adsCaller = caller; }

  // The asker of the last ShowAD.
  Enumerators::AdsCaller adsCaller = Enumerators::AdsCaller::BREAKING_NEWS;
};

}  // namespace tolvex
