#include "engine/Clock.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace engine {

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

double RealClock::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

DateTime RealClock::LocalNow() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto sub = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1'000'000;
  DateTime d(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
             local.tm_sec > 59 ? 59 : local.tm_sec);
  return DateTime(d.Ticks() + (sub < 0 ? 0 : sub) * 10);
}

bool RealClock::SleepFor(int, double seconds, const std::atomic<bool>& stop) {
  std::unique_lock lock(mutex_);
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  wake_.wait_until(lock, until, [&] { return stop.load(); });
  return !stop.load();
}

void RealClock::Interrupt() {
  std::lock_guard lock(mutex_);
  wake_.notify_all();
}

VirtualClock::VirtualClock(DateTime localStart)
    : earliestWake_(std::numeric_limits<double>::infinity()), localStart_(localStart) {}

double VirtualClock::Now() const { return now_.load(); }

DateTime VirtualClock::LocalNow() const {
  std::lock_guard lock(mutex_);
  return localStart_.AddSeconds(now_.load());
}

void VirtualClock::SetLocalNow(DateTime now) {
  std::lock_guard lock(mutex_);
  localStart_ = DateTime(now.Ticks() - TimeSpan::FromSeconds(now_.load()).Ticks());
}

std::uint64_t VirtualClock::SleeperWakeups() const {
  std::lock_guard lock(mutex_);
  return wakeups_;
}

// The earliest wake time is read before the awake count: a worker counts itself awake before it
// drops its wake time, and sets its next wake time before it counts itself asleep, so a check made
// without the lock never takes a running worker for a settled one.
bool VirtualClock::settledAt(double time) const { return earliestWake_.load() > time && awake_.load() == 0; }

bool VirtualClock::settled() const { return settledAt(now_.load()); }

void VirtualClock::refreshEarliest() {
  double earliest = std::numeric_limits<double>::infinity();
  for (const auto& [id, w] : workers_)
    if (w.asleep) earliest = std::min(earliest, w.wakeAt);
  earliestWake_.store(earliest);
}

void VirtualClock::AdvanceTo(double seconds) {
  // Every worker asleep and none due by then: nothing to hand over, so no lock either. A worker
  // falls asleep only inside an advance that waits for it under the lock, or after its start,
  // when it counts as awake.
  if (settledAt(seconds)) {
    if (seconds > now_.load()) now_.store(seconds);
    return;
  }
  std::unique_lock lock(mutex_);
  if (seconds > now_.load()) now_.store(seconds);
  if (settled()) return;
  for (auto& [id, w] : workers_)
    if (w.asleep && w.wakeAt <= now_.load()) w.wake.notify_one();
  advancing_ = true;
  settledChanged_.wait(lock, [&] { return settled(); });
  advancing_ = false;
}

int VirtualClock::RegisterWorker() {
  std::lock_guard lock(mutex_);
  const int id = nextWorker_++;
  Worker& w = workers_[id];
  w.localNow = now_.load();
  ++awake_;
  return id;
}

void VirtualClock::UnregisterWorker(int worker) {
  std::lock_guard lock(mutex_);
  auto it = workers_.find(worker);
  if (it == workers_.end()) return;
  if (!it->second.asleep) --awake_;
  workers_.erase(it);
  refreshEarliest();
  if (advancing_) settledChanged_.notify_one();
}

bool VirtualClock::SleepFor(int worker, double seconds, const std::atomic<bool>& stop) {
  std::unique_lock lock(mutex_);
  auto it = workers_.find(worker);
  if (it == workers_.end()) return !stop.load();
  Worker& w = it->second;
  w.wakeAt = w.localNow + seconds;
  w.asleep = true;
  // The earliest wake time first: an advance that sees nobody awake must see this wake time too.
  earliestWake_.store(std::min(earliestWake_.load(), w.wakeAt));
  --awake_;
  if (advancing_ && settled()) settledChanged_.notify_one();
  while (!stop.load() && now_.load() < w.wakeAt) {
    w.wake.wait(lock);
    ++wakeups_;
  }
  w.asleep = false;
  ++awake_;
  refreshEarliest();
  if (stop.load()) return false;
  w.localNow = w.wakeAt;
  return true;
}

void VirtualClock::Interrupt() {
  std::lock_guard lock(mutex_);
  for (auto& [id, w] : workers_) w.wake.notify_one();
}

}  // namespace engine
