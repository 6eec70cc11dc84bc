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

double VirtualClock::Now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

DateTime VirtualClock::LocalNow() const {
  std::lock_guard lock(mutex_);
  return localStart_.AddSeconds(now_);
}

void VirtualClock::SetLocalNow(DateTime now) {
  std::lock_guard lock(mutex_);
  localStart_ = DateTime(now.Ticks() - TimeSpan::FromSeconds(now_).Ticks());
}

std::uint64_t VirtualClock::SleeperWakeups() const {
  std::lock_guard lock(mutex_);
  return wakeups_;
}

bool VirtualClock::settled() const { return awake_ == 0 && earliestWake_ > now_; }

void VirtualClock::refreshEarliest() {
  earliestWake_ = std::numeric_limits<double>::infinity();
  for (const auto& [id, w] : workers_)
    if (w.asleep) earliestWake_ = std::min(earliestWake_, w.wakeAt);
}

void VirtualClock::AdvanceTo(double seconds) {
  std::unique_lock lock(mutex_);
  if (seconds > now_) now_ = seconds;
  if (settled()) return;
  for (auto& [id, w] : workers_)
    if (w.asleep && w.wakeAt <= now_) w.wake.notify_one();
  advancing_ = true;
  settledChanged_.wait(lock, [&] { return settled(); });
  advancing_ = false;
}

int VirtualClock::RegisterWorker() {
  std::lock_guard lock(mutex_);
  const int id = nextWorker_++;
  Worker& w = workers_[id];
  w.localNow = now_;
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
  --awake_;
  earliestWake_ = std::min(earliestWake_, w.wakeAt);
  if (advancing_ && settled()) settledChanged_.notify_one();
  while (!stop.load() && now_ < w.wakeAt) {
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
