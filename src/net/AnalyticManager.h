#pragma once

#include "core/IAnalyticManager.h"
#include "core/IService.h"

namespace tolvex {

// The analytics service: it starts the analytics and install-attribution SDKs and logs the game's events by name.
// Once the analytics SDK finds what it depends on, it logs the app opening and the push service subscribes; when
// it does not, analytics and push stay off for the run.
class AnalyticManager : public IAnalyticManager, public IService {
 public:
  void Init() override;
  void SendEvent(Enumerators::AnalyticEvents eventType) override;

 private:
  void OnDependencies(int status);

  bool _isOff = false;
};

}  // namespace tolvex
