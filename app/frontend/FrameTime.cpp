#include "FrameTime.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Engine.h"

namespace tolvex {

void PassTime(engine::Engine& engine, double seconds) {
  if (engine.GetVirtualClock() != nullptr) {
    engine.Advance(seconds);
    return;
  }
  engine::Clock& clock = engine.GetClock();
  const double frame = 1.0 / std::max(1, engine.Time().targetFrameRate);
  const double end = clock.Now() + seconds;
  double last = clock.Now();
  while (!engine.HasQuit()) {
    const double now = clock.Now();
    engine.Step(now - last);
    last = now;
    if (now >= end) return;
    const double next = std::min(now + frame, end);
    const double wait = next - clock.Now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
}

void CatchUp(engine::Engine& engine) {
  if (engine.GetVirtualClock() != nullptr) return;
  const double frame = 1.0 / std::max(1, engine.Time().targetFrameRate);
  // Up to the time it is now, not while it goes on: frames slower than real time could never catch up.
  const double until = engine.GetClock().Now();
  while (!engine.HasQuit() && until - engine.Time().unscaledTime >= frame) engine.Step(frame);
}

}  // namespace tolvex
