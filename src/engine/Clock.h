#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <pthread.h>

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
  // asleep again (or has ended). One thread advances the clock.
  void AdvanceTo(double seconds);

  int RegisterWorker() override;
  void UnregisterWorker(int worker) override;
  bool SleepFor(int worker, double seconds, const std::atomic<bool>& stop) override;
  void Interrupt() override;

  // How many times a sleeping worker's thread has been woken, for whatever reason.
  std::uint64_t SleeperWakeups() const;

 private:
  // Rung to wake whoever waits on it. Shared so that an advance can ring a worker's bell after
  // letting go of the lock, even if that worker ends meanwhile.
  using Bell = std::atomic<std::uint32_t>;
  static void ring(Bell& bell);

  struct Worker {
    double localNow = 0;  // where this worker is on the clock: its last wake time
    bool asleep = false;
    double wakeAt = 0;
    std::shared_ptr<Bell> bell = std::make_shared<Bell>(0);
    pthread_t thread{};  // known from its first sleep
    bool threadKnown = false;
    int cpu = -1;  // the processor it was last kept to, or -1
  };
  bool settledAt(double time) const;
  bool settled() const;
  void refreshEarliest();
  void keepOnThisProcessor(Worker& worker);

  mutable std::mutex mutex_;  // guards the workers' records and the local start
  Bell settledBell_{0};       // rung when the workers may have settled; the advancing thread waits on it
  std::atomic<bool> advancing_ = false;
  // Written under the lock (the time only by the advancing thread); read without it by an advance
  // with nothing due, which then only moves the time.
  std::atomic<double> now_ = 0;
  std::atomic<double> earliestWake_;  // the earliest wake time of the sleepers; infinity when none sleeps
  std::atomic<int> awake_ = 0;        // registered workers not asleep
  std::atomic<std::uint64_t> wakeups_ = 0;
  DateTime localStart_;
  std::map<int, Worker> workers_;
  int nextWorker_ = 1;
  std::vector<std::shared_ptr<Bell>> due_;  // the advancing thread's own list, kept for its capacity
};

}  // namespace engine
