#pragma once

#include "engine/DateTime.h"

namespace tolvex {

// A page or popup that shows countdowns: the trade wheel service hands it every step of the game clock.
class IServerTimeListener {
 public:
  virtual ~IServerTimeListener() = default;

  virtual void ServerTimeUpdate(engine::DateTime serverTime) = 0;
};

}  // namespace tolvex
