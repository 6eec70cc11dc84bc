#pragma once

#include <string>

#include "core/IService.h"
#include "net/IFacebookManager.h"
#include "platform/SocialSdk.h"

namespace tolvex {

// The social network service: it starts the social network's SDK (again on every resume and whenever the SDK
// hides the game), signs the player in and keeps the user's id. Advertiser tracking is on only with the player's
// consent, which the ad service reports.
class FacebookManager : public IFacebookManager, public IService {
 public:
  static constexpr const char* ProfilePath = "/me?fields=last_name,first_name,id";

  void LogInFaceBook() override;
  bool IsLogedIn() const override;
  void LogOut() override;
  engine::Event<bool>& onLogIn() override { return _onLogIn; }
  const std::string& FBID() const override { return _fbid; }
  void OnConsent(bool hasUserConsent) override;

  void Init() override;
  void OnApplicationPause(bool pauseStatus) override;

 private:
  void FBInitCallback();
  void LoginCallback(const std::string& error);
  void DealWithFBMenus();
  void DisplayUsername(const std::string& error, const engine::SocialSdk::Fields& fields);

  engine::Event<bool> _onLogIn;
  std::string _fbid;
  bool _trackingAllowed = false;
};

}  // namespace tolvex
