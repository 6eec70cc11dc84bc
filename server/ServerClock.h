#pragma once

#include <optional>

#include "engine/DateTime.h"

namespace tolvex::server {

// The server's own time, in UTC: every time it stamps into a player, a block, a contest or a quote is read here.
// It runs with the wall clock unless it was started at a fixed moment, from which it moves only when told to, so
// that a test can play a contest's end or a trading day without waiting.
class ServerClock {
 public:
  // The wall clock.
  ServerClock() = default;
  // Fixed at `start` until Advance moves it.
  explicit ServerClock(engine::DateTime start) : _fixed(start) {}

  engine::DateTime Now() const;
  bool IsVirtual() const { return _fixed.has_value(); }
  // Moves a fixed clock on; a wall clock ignores it.
  void Advance(double seconds);

  // The wall clock's time in UTC.
  static engine::DateTime WallNow();

 private:
  std::optional<engine::DateTime> _fixed;
};

}  // namespace tolvex::server
