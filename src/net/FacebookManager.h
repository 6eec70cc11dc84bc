#pragma once

#include "core/IService.h"
#include "net/IFacebookManager.h"

namespace tolvex {

// The social network service. It is the one service that acts on resume: the network's app
// activation runs again.
class FacebookManager : public IFacebookManager, public IService {
 public:
  void OnApplicationPause(bool pauseStatus) override {
    if (!pauseStatus) Init();
  }
};

}  // namespace tolvex
