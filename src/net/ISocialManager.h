#pragma once

#include "engine/Event.h"

namespace tolvex {

// The games-platform sign-in.
class ISocialManager {
 public:
  virtual ~ISocialManager() = default;

  // Raised with the result of each sign-in, and with false on sign-out.
  virtual engine::Event<bool>& Event_GPG_GC_Login() = 0;
  // Signs in unless the user already is; either way the event tells the result.
  virtual void LogIn() = 0;
  virtual void OnLogOut() = 0;
};

}  // namespace tolvex
