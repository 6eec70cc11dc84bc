#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/IService.h"
#include "core/ITimerManager.h"
#include "core/Timer.h"
#include "engine/TimeSpan.h"

namespace tolvex {

// The timer service and the game clock. Timers run on the main thread in the frame tick (or the
// fixed-step tick); the clock thread only counts seconds, and each fixed-step tick turns at most
// one counted second into one step of the clock.
class TimerManager : public ITimerManager, public IService {
 public:
  // Starts the clock thread on the engine's clock; needs a running engine. A failure to start it
  // is recorded for the frame tick and passed on to the caller.
  TimerManager();
  ~TimerManager() override;

  engine::Event<engine::DateTime>& ServerTimeUpdate() override { return _serverTimeUpdate; }
  engine::DateTime ServerTime() const override;
  void ServerTime(engine::DateTime value) override;
  std::shared_ptr<engine::WorkerThread> Th() const override { return _th; }
  void Th(std::shared_ptr<engine::WorkerThread> thread) override { _th = std::move(thread); }
  float Time() const override { return _time.load(); }

  void AddTimer(const OnTimerHandler& handler, TimerParameters parameters, float time, bool loop = false,
                bool unscale = false, int id = 0, int count = 0, bool fixedTime = false) override;
  void StopTimer(const OnTimerHandler& handler) override;
  void PauseTimer(const OnTimerHandler& handler, bool value) override;
  void StopTimer(const OnTimerHandler& handler, int id) override;

  // The frame walk: hands on the clock thread's failure, then advances the frame-time timers.
  void Update() override;
  // One clock step, then the fixed-step timers.
  void FixedUpdate() override;

  // Seconds above this are dropped by the clock thread; the counter is a float.
  static constexpr float CounterLimit = 34'000'000.0f;

 private:
  void THTimer(engine::WorkerContext& context);
  void SetServerTime();
  void walk(bool fixedWalk);
  void recordException(std::string text);

  engine::Event<engine::DateTime> _serverTimeUpdate;
  // Shared ownership: a handler may stop its own timer while it runs.
  std::vector<std::shared_ptr<Timer>> _timers;
  std::atomic<float> _time{0.0f};
  std::mutex _exeptionGuard;
  std::string exeption;
  // Whether `exeption` holds one, read without the lock: the frame tick asks every frame.
  std::atomic<bool> _hasExeption{false};
  std::atomic<bool> timerStop{false};
  const engine::TimeSpan _second = engine::TimeSpan::FromSeconds(1.0);
  engine::DateTime _serverTime;
  std::shared_ptr<engine::WorkerThread> _th;
};

}  // namespace tolvex
