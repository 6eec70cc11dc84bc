/*
 * Drives the sign-in as a chain of SDK callbacks: LogInFaceBook() leads to LoginCallback(), then
 * DealWithFBMenus() queries the profile and DisplayUsername() takes the id from it. A player
 * already signed in skips straight to the query. The chain reports its end, good or bad, through
 * _onLogIn. SDK answers are passed through SdkThread to the main thread.
 */
#include "net/FacebookManager.h"

#include <vector>

#include "core/ErrorReport.h"
#include "core/IDataManager.h"
#include "core/IDebugManager.h"
#include "core/INetworkManager.h"
#include "core/IStateManager.h"
#include "core/MM.h"
#include "platform/SdkThread.h"

namespace tolvex {

namespace {
engine::SocialSdk& sdk() { return engine::SocialSdk::Current(); }
}  // namespace

void FacebookManager::Init() {
  if (sdk().IsInitialized()) {
    sdk().ActivateApp();
    sdk().SetAdvertiserTracking(_trackingAllowed);
    sdk().SetDataProcessingOptions({});
    return;
  }
  engine::SdkThread& thread = engine::SdkThread::Current();
  // The lambdas hold a bare this, so weak_from_this() goes with them as the sign of whether the
  // service still lives.
  sdk().Init(thread.ToMainThread<>(weak_from_this(), [this] { FBInitCallback(); }),
             thread.ToMainThread<bool>(weak_from_this(), [this](bool shown) { OnApplicationPause(shown); }));
}

void FacebookManager::FBInitCallback() {
  if (!sdk().IsInitialized()) {
    ReportInfo("Failed to initialize the social network SDK");
    return;
  }
  ReportInfo("The social network SDK is initialized");
  sdk().ActivateApp();
  sdk().SetAdvertiserTracking(_trackingAllowed);
}

void FacebookManager::OnApplicationPause(bool pauseStatus) {
  // False arrives both when the game resumes and when the SDK reports the game as not shown.
  // Init() then either starts the SDK, if it is not up yet, or only activates it again.
  if (!pauseStatus) Init();
}

void FacebookManager::OnConsent(bool hasUserConsent) {
  _trackingAllowed = hasUserConsent;
  // Before the SDK is up the answer is just kept; FBInitCallback() hands it over later.
  if (sdk().IsInitialized()) sdk().SetAdvertiserTracking(_trackingAllowed);
}

void FacebookManager::LogInFaceBook() {
  if (sdk().IsLoggedIn()) {
    DealWithFBMenus();
    return;
  }
  sdk().LogInWithReadPermissions({"public_profile", "email"},
                                 engine::SdkThread::Current().ToMainThread<const std::string&>(
                                     weak_from_this(), [this](const std::string& error) { LoginCallback(error); }));
}

bool FacebookManager::IsLogedIn() const { return sdk().IsLoggedIn(); }

void FacebookManager::LogOut() {
  // Cleared before the event, so a listener that reads FBID() finds it empty.
  _fbid.clear();
  if (sdk().IsLoggedIn()) sdk().LogOut();
  _onLogIn.Raise(false);
}

void FacebookManager::LoginCallback(const std::string& error) {
  IDebugManager& debug = MM::DebugManager();
  if (!error.empty()) {
    debug.Log(error + " HAS ERROR");
    _onLogIn.Raise(false);
    return;
  }
  if (sdk().IsLoggedIn()) {
    debug.Log("FB is logged in");
    DealWithFBMenus();
    return;
  }
  debug.Log("FB is not logged in");
  _onLogIn.Raise(false);
}

void FacebookManager::DealWithFBMenus() {
  sdk().Query(ProfilePath, engine::SdkThread::Current().ToMainThread<const std::string&, const engine::SocialSdk::Fields&>(
                               weak_from_this(), [this](const std::string& error, const engine::SocialSdk::Fields& fields) {
                                 DisplayUsername(error, fields);
                               }));
}

void FacebookManager::DisplayUsername(const std::string& error, const engine::SocialSdk::Fields& fields) {
  IDebugManager& debug = MM::DebugManager();
  debug.Log(error + " ??");
  if (!error.empty()) {
    debug.Log(error);
    _onLogIn.Raise(false);
    return;
  }
  const auto id = fields.find("id");
  if (id == fields.end()) {
    _onLogIn.Raise(false);
    return;
  }
  _fbid = id->second;
  // The id signs the player in: the log only says that it came.
  debug.Log("FBID received");
  MM::DataManager().SetPlayerFBid(_fbid);
  // In other states the id is only stored with the data service, and no link request goes out from
  // here. The event comes last, so its listeners can already read FBID().
  if (MM::StateManager().AppState() == Enumerators::ApplicationState::STATE_MAIN_MENU)
    MM::NetworkManager().Request_PlatformIntegration(true, std::vector<std::string>{"FB", _fbid});
  _onLogIn.Raise(true);
}

}  // namespace tolvex
