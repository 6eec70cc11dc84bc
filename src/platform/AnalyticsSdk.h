#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

// The analytics SDK: an asynchronous dependency check, then events logged by name. The check completes on the
// SDK thread. The stand-in answers with the status SdkScript gives, keeps every logged event and, while the
// developer log is on, makes each the journal line "analytics: NAME".
class AnalyticsSdk {
 public:
  static constexpr const char* AppOpenEvent = "app_open";

  // The SDK of the running engine.
  static AnalyticsSdk& Current();

  // `done` runs on the SDK thread with the status: 0 is available.
  void CheckDependencies(std::function<void(int status)> done);
  void LogEvent(const std::string& name);
  void LogAppOpen() { LogEvent(AppOpenEvent); }

  // Every event logged, oldest first.
  const std::vector<std::string>& Logged() const { return _logged; }

 private:
  std::vector<std::string> _logged;
};

// The install-attribution SDK's component: it only has to live, on an object of its own that survives scene loads.
class InstallAttribution : public Component {};

}  // namespace engine
