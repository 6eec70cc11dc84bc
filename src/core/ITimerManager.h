#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Delegate.h"
#include "engine/Event.h"
#include "engine/WorkerThread.h"

namespace tolvex {

// The values handed to a timer's handler at every firing, exactly as given to AddTimer. A timer
// without parameters hands an empty array. Handlers read the values back with std::any_cast.
using TimerParameters = std::vector<std::any>;

// The callback of a timer. Two handlers are equal when they are bound to the same object and the
// same operation, so a caller stops its timer with a freshly made handler:
//   timers.StopTimer(OnTimerHandler(this, &Page::OnBlink));
// A handler bound to an object owned by a shared_ptr keeps that object alive while it is listed.
using OnTimerHandler = engine::Delegate<const TimerParameters&>;

// The listener type of the game clock: it receives the clock's new value.
using DateTimeUpdate = engine::Delegate<engine::DateTime>;

// Delayed and repeating callbacks on frame time, real time or fixed steps, and the game clock,
// which advances one second at a time.
class ITimerManager {
 public:
  virtual ~ITimerManager() = default;

  // Raised on the main thread once per step of the game clock, with the clock's new value.
  virtual engine::Event<engine::DateTime>& ServerTimeUpdate() = 0;
  // With a server: the server-driven clock; offline: the device's local time.
  virtual engine::DateTime ServerTime() const = 0;
  // Sets the server-driven clock and drops the seconds counted so far.
  virtual void ServerTime(engine::DateTime value) = 0;
  // The clock thread.
  virtual std::shared_ptr<engine::WorkerThread> Th() const = 0;
  virtual void Th(std::shared_ptr<engine::WorkerThread> thread) = 0;
  // Seconds counted by the clock thread and not yet turned into clock steps.
  virtual float Time() const = 0;

  // Adds a timer that runs `handler(parameters)` after `time` seconds and then, unless it loops,
  // `count` more times. Each call adds a new timer, also for a handler that already has one.
  virtual void AddTimer(const OnTimerHandler& handler, TimerParameters parameters, float time, bool loop = false,
                        bool unscale = false, int id = 0, int count = 0, bool fixedTime = false) = 0;
  // Removes every timer of this handler.
  virtual void StopTimer(const OnTimerHandler& handler) = 0;
  virtual void PauseTimer(const OnTimerHandler& handler, bool value) = 0;
  // Removes every timer of this handler that carries this id.
  virtual void StopTimer(const OnTimerHandler& handler, int id) = 0;
};

}  // namespace tolvex
