/*
 * Signs in and out of the games platform and reports the outcome through one event. LogIn answers
 * at once when a session exists, otherwise after the platform's callback.
 */
#include "net/SocialManager.h"

#include "core/ErrorReport.h"
#include "core/IDebugManager.h"
#include "core/MM.h"
#include "platform/SdkThread.h"
#include "platform/SocialSdk.h"

namespace tolvex {

void SocialManager::Init() { engine::GamesPlatform::Current().Activate(); }

void SocialManager::LogIn() {
  engine::GamesPlatform& platform = engine::GamesPlatform::Current();
  if (platform.IsSignedIn()) {
    _login.Raise(true);
    return;
  }
  // The callback is moved to the main thread, and the weak pointer goes with it to guard the
  // captured this.
  platform.Authenticate(engine::SdkThread::Current().ToMainThread<bool>(
      weak_from_this(), [this](bool result) { OnAuthenticated(result); }));
}

void SocialManager::OnAuthenticated(bool result) {
  MM::DebugManager().Log(std::string("GPG_GC_Login: ") + (result ? "True" : "False"));
  _login.Raise(result);
}

void SocialManager::OnLogOut() {
  engine::GamesPlatform& platform = engine::GamesPlatform::Current();
  if (!platform.IsActive()) {
    ReportError("The games platform is not the active social platform; nothing to sign out of");
    return;
  }
  platform.SignOut();
  _login.Raise(false);
}

}  // namespace tolvex
