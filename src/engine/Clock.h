#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>

#include "engine/DateTime.h"

namespace engine {

// The engine's source of time: monotonic seconds since start, the device's local date-time, and
// sleeping for worker threads. A real clock runs with the wall clock; a virtual clock moves only
// when the engine advances it, so tests and scripted runs are deterministic and never sleep.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;
  virtual DateTime LocalNow() const = 0;
  virtual bool IsVirtual() const = 0;

  // Worker-thread side. A worker registers before it starts, then sleeps through the clock.
  virtual int RegisterWorker() = 0;
  virtual void UnregisterWorker(int worker) = 0;
  // Sleeps `seconds` of this clock; false when woken by a stop request instead.
  virtual bool SleepFor(int worker, double seconds, const std::atomic<bool>& stop) = 0;
  // Wakes every sleeper so it can see its stop request.
  virtual void Interrupt() = 0;
};

class RealClock : public Clock {
 public:
  RealClock();
  double Now() const override;
  DateTime LocalNow() const override;
  bool IsVirtual() const override { return false; }
  int RegisterWorker() override { return 0; }
  void UnregisterWorker(int) override {}
  bool SleepFor(int worker, double seconds, const std::atomic<bool>& stop) override;
  void Interrupt() override;

 private:
  std::chrono::steady_clock::time_point start_;
  std::mutex mutex_;
  std::condition_variable wake_;
};

// Sleepers are woken only when their time comes: the clock keeps the earliest wake time of its
// sleepers, so advancing to a time before it costs no thread hand-off.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(DateTime localStart = DateTime(2026, 1, 1, 12, 0, 0));
  double Now() const override;
  DateTime LocalNow() const override;
  bool IsVirtual() const override { return true; }
  void SetLocalNow(DateTime now);

  // Moves time forward and returns only when every worker that became due has run and is
  // asleep again (or has ended).
  void AdvanceTo(double seconds);

  int RegisterWorker() override;
  void UnregisterWorker(int worker) override;
  bool SleepFor(int worker, double seconds, const std::atomic<bool>& stop) override;
  void Interrupt() override;

  // How many times a sleeping worker's thread has been woken, for whatever reason.
  std::uint64_t SleeperWakeups() const;

 private:
  struct Worker {
    double localNow = 0;  // where this worker is on the clock: its last wake time
    bool asleep = false;
    double wakeAt = 0;
    std::condition_variable wake;
  };
  bool settledAt(double time) const;
  bool settled() const;
  void refreshEarliest();

  mutable std::mutex mutex_;
  std::condition_variable settledChanged_;  // the advancing thread waits on it
  bool advancing_ = false;
  // Written under the lock (the time only by the advancing thread); read without it by an advance
  // with nothing due, which then only moves the time.
  std::atomic<double> now_ = 0;
  std::atomic<double> earliestWake_;  // the earliest wake time of the sleepers; infinity when none sleeps
  std::atomic<int> awake_ = 0;        // registered workers not asleep
  std::uint64_t wakeups_ = 0;
  DateTime localStart_;
  std::map<int, Worker> workers_;
  int nextWorker_ = 1;
};

}  // namespace engine
