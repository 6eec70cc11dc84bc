/*
 * Answers the dependency check on the SDK thread, while events are recorded directly on the
 * caller's thread.
 */
#include "platform/AnalyticsSdk.h"

#include "engine/EngineScoped.h"
#include "engine/PlatformJournal.h"
#include "platform/SdkScript.h"
#include "platform/SdkThread.h"

namespace engine {

AnalyticsSdk& AnalyticsSdk::Current() { return EngineScoped<AnalyticsSdk>::Get(); }

void AnalyticsSdk::CheckDependencies(std::function<void(int status)> done) {
  // Read before queueing, so the check reports the script as it stood when asked.
  const int status = SdkScript::Current().analyticsStatus;
  SdkThread::Current().Run([done = std::move(done), status] {
    if (done) done(status);
  });
}

void AnalyticsSdk::LogEvent(const std::string& name) {
  _logged.push_back(name);
  if (SdkScript::Current().journalAnalytics) PlatformJournal::Add("analytics: " + name);
}

}  // namespace engine
