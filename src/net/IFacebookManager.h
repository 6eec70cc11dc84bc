#pragma once

#include <string>

#include "engine/Event.h"

namespace tolvex {

// The social network sign-in.
class IFacebookManager {
 public:
  virtual ~IFacebookManager() = default;

  // Signs in with the profile and e-mail read permissions, then asks for the user's id.
  virtual void LogInFaceBook() = 0;
  virtual bool IsLogedIn() const = 0;
  virtual void LogOut() = 0;
  // Raised once per sign-in with whether it ended with the user's id, and with false on logout.
  virtual engine::Event<bool>& onLogIn() = 0;
  // The social network's user id: empty until the profile answers, cleared by LogOut. A login credential: it is
  // never logged or shown.
  virtual const std::string& FBID() const = 0;
  // The player's consent as the ad service learns it; advertiser tracking follows it.
  virtual void OnConsent(bool hasUserConsent) = 0;
};

}  // namespace tolvex
