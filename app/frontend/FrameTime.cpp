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

void RunFramesUntil(engine::Engine& engine, double until) {
  const double frame = 1.0 / std::max(1, engine.Time().targetFrameRate);
  // Up to `until`, not while time goes on: frames slower than real time could never catch up. On time this is one
  // frame; only after a frame that ran late does it run the ones missed, at once.
  while (!engine.HasQuit() && until - engine.Time().unscaledTime >= frame * 0.999) engine.Step(frame);
}

void CatchUp(engine::Engine& engine) {
  if (engine.GetVirtualClock() != nullptr) return;
  RunFramesUntil(engine, engine.GetClock().Now());
}

}  // namespace tolvex
