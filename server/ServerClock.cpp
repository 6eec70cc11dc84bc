/*
 * Gives UTC time from the system clock, or from a fixed moment that Advance alone moves.
 */
#include "ServerClock.h"

#include <chrono>

namespace tolvex::server {

engine::DateTime ServerClock::WallNow() {
  const auto since = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  // A tick is 100 ns: one second is 1,000,000 microseconds and adds 10,000,000 ticks to the
  // epoch's.
  return engine::DateTime(engine::DateTime(1970, 1, 1).Ticks() + since.count() * 10);
}

engine::DateTime ServerClock::Now() const { return _fixed ? *_fixed : WallNow(); }

void ServerClock::Advance(double seconds) {
  if (_fixed) _fixed = _fixed->AddSeconds(seconds);
}

}  // namespace tolvex::server
