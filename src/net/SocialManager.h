/*
 * Lets listeners follow the games-platform session: LogIn and OnLogOut report through one event,
 * with true for signed in and false otherwise.
 */
#pragma once

#include "core/IService.h"
#include "net/ISocialManager.h"

namespace tolvex {

// The games-platform sign-in service.
class SocialManager : public ISocialManager, public IService {
 public:
  engine::Event<bool>& Event_GPG_GC_Login() override { return _login; }
  void LogIn() override;
  void OnLogOut() override;
  void Init() override;

 private:
  void OnAuthenticated(bool result);

  engine::Event<bool> _login;
};

}  // namespace tolvex
