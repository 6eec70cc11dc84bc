/*
 * Runs two things side by side: a worker that adds one to an atomic counter each second, and
 * main-thread ticks that consume it and fire the listed timers. FixedUpdate takes a counted
 * second, moves the server time on and walks the fixed-step timers; Update reports a failure left
 * by the worker and walks the frame timers. Only the counter, the run flag and the guarded failure
 * text are shared between the threads, so the timer list and the server time need no lock.
 */
#include "core/TimerManager.h"

#include <exception>
#include <stdexcept>

#include "core/GameSettings.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "core/ErrorReport.h"

namespace tolvex {

TimerManager::TimerManager() {
  // True means keep running. It is set before the worker starts, because the worker's loop ends as
  // soon as it reads false.
  timerStop = true;
  try {
    _th = engine::Engine::Current().StartWorker([this](engine::WorkerContext& context) {
      engine::RaiseCurrentThreadPriority();
      THTimer(context);
    });
  } catch (const std::exception& e) {
    timerStop = false;
    recordException(e.what());
    throw;
  }
}

TimerManager::~TimerManager() {
  // Clearing the flag before Stop lets a worker that is between two sleeps leave its loop.
  timerStop = false;
  if (_th) _th->Stop();
}

// ---- game clock ------------------------------------------------------------------------------

void TimerManager::THTimer(engine::WorkerContext& context) {
  try {
    while (timerStop.load()) {
      if (!context.Sleep(1.0)) {
        recordException("The clock thread was stopped while it slept.");
        return;
      }
      float counted = _time.load();
      // The main thread may take a second or reset the counter between the load and the store. A
      // failed exchange reloads the current value into counted and tries again, so neither change
      // is lost.
      while (!_time.compare_exchange_weak(counted, (counted > CounterLimit ? 0.0f : counted) + 1.0f)) {
      }
    }
  } catch (const std::exception& e) {
    recordException(e.what());
  } catch (...) {
    recordException("The clock thread failed.");
  }
}

void TimerManager::recordException(std::string text) {
  std::lock_guard lock(_exeptionGuard);
  exeption = std::move(text);
  // The flag is raised after the text is in place, and its release pairs with the acquire in
  // Update.
  _hasExeption.store(true, std::memory_order_release);
}

engine::DateTime TimerManager::ServerTime() const {
  // The stepped clock counts only in server mode; otherwise the device's local time is returned.
  if (GameSettings::Current().isUseServer) return _serverTime;
  return engine::Engine::Current().LocalNow();
}

void TimerManager::ServerTime(engine::DateTime value) {
  _serverTime = value;
  // Seconds counted before the new time arrived are dropped, or they would be added on top of it.
  _time.store(0.0f);
}

void TimerManager::SetServerTime() {
  float counted = _time.load();
  do {
    // Less than a whole second counted means no step and no event. A backlog is worked off one
    // second per tick: a counter at 3 takes three fixed ticks to reach 0.
    if (counted < 1.0f) return;
  } while (!_time.compare_exchange_weak(counted, counted - 1.0f));
  _serverTime = _serverTime + _second;
  if (!_serverTimeUpdate.Empty()) _serverTimeUpdate.Raise(ServerTime());
}

// ---- timers ----------------------------------------------------------------------------------

void TimerManager::AddTimer(const OnTimerHandler& handler, TimerParameters parameters, float time, bool loop,
                            bool unscale, int id, int count, bool fixedTime) {
  _timers.push_back(std::make_shared<Timer>(handler, std::move(parameters), time, loop, unscale, id, count, fixedTime));
}

// Removes every timer with an equal handler, whatever its id; the overload with an id narrows this
// to the matching ones.
void TimerManager::StopTimer(const OnTimerHandler& handler) {
  std::erase_if(_timers, [&](const auto& timer) { return timer->Handler() == handler; });
}

void TimerManager::PauseTimer(const OnTimerHandler& handler, bool value) {
  for (const auto& timer : _timers)
    if (timer->Handler() == handler) timer->pause = value;
}

void TimerManager::StopTimer(const OnTimerHandler& handler, int id) {
  std::erase_if(_timers, [&](const auto& timer) { return timer->Handler() == handler && timer->idTimer == id; });
}

void TimerManager::Update() {
  if (_hasExeption.load(std::memory_order_acquire)) {
    std::string failure;
    {
      std::lock_guard lock(_exeptionGuard);
      // The text is swapped out under the lock and reported after it is released, so the worker
      // never waits for the report.
      failure.swap(exeption);
      _hasExeption.store(false, std::memory_order_relaxed);
    }
    if (!failure.empty()) ReportError("Exeption: " + failure);
  }
  walk(false);
}

void TimerManager::FixedUpdate() {
  SetServerTime();
  walk(true);
}

// From the last timer to the first, so that timers added by a handler wait for the next tick. A
// handler may remove timers; once the list is shorter than the next position the walk ends.
void TimerManager::walk(bool fixedWalk) {
  if (_timers.empty()) return;
  const float scaled = fixedWalk ? engine::Time::FixedDeltaTime() : engine::Time::DeltaTime();
  const float unscaled = fixedWalk ? engine::Time::FixedUnscaledDeltaTime() : engine::Time::UnscaledDeltaTime();
  for (std::size_t position = _timers.size(); position-- > 0;) {
    if (position >= _timers.size()) return;
    Timer& counted = *_timers[position];
    if (counted.isFixed != fixedWalk) continue;
    // A finished timer stays listed until the next walk of its own kind. Erasing it here shifts
    // only the later positions, which this walk has already passed.
    if (counted.finished) {
      _timers.erase(_timers.begin() + static_cast<std::ptrdiff_t>(position));
      continue;
    }
    if (!counted.CountDown(scaled, unscaled)) continue;
    // Held for the call: the handler may stop its own timer. A failing handler must not end the walk
    // for the other timers; its timer has already been restarted or finished, so it keeps its schedule.
    const std::shared_ptr<Timer> timer = _timers[position];
    try {
      timer->Fire();
    } catch (const std::exception& e) {
      ReportError(std::string("A timer handler failed: ") + e.what());
    } catch (...) {
      ReportError("A timer handler failed.");
    }
  }
}

}  // namespace tolvex
