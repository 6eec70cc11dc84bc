#include "net/AnalyticManager.h"

#include <string>

#include "core/EnumeratorsAnalyticEvents.h"
#include "core/ErrorReport.h"
#include "core/INotificationManager.h"
#include "core/MM.h"
#include "core/Main.h"
#include "engine/GameObject.h"
#include "platform/AnalyticsSdk.h"
#include "platform/SdkThread.h"

namespace tolvex {

void AnalyticManager::Init() {
  // The app entry object lives across scene loads; without one the attribution object is a root of its own.
  Main* main = Main::Instance();
  engine::GameObject* attribution =
      engine::GameObject::Create("InstallAttribution", main != nullptr ? &main->gameObject() : nullptr);
  attribution->AddComponent<engine::InstallAttribution>();
  if (main == nullptr) engine::GameObject::DontDestroyOnLoad(attribution);

  // The check completes on the SDK's thread; the app-open event and the push subscription are game work.
  engine::AnalyticsSdk::Current().CheckDependencies(engine::SdkThread::Current().ToMainThread<int>(
      weak_from_this(), [this](int status) { OnDependencies(status); }));
}

void AnalyticManager::OnDependencies(int status) {
  if (status != 0) {
    _isOff = true;
    ReportError("The analytics SDK cannot start (status " + std::to_string(status) + "); analytics and push stay off");
    return;
  }
  engine::AnalyticsSdk::Current().LogAppOpen();
  MM::NotificationManager().Subscribe();
}

void AnalyticManager::SendEvent(Enumerators::AnalyticEvents eventType) {
  if (_isOff) return;
  if (const auto name = EnumName(eventType)) engine::AnalyticsSdk::Current().LogEvent(std::string(*name));
}

}  // namespace tolvex
