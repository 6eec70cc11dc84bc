#include "engine/Clock.h"

#include <ctime>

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

VirtualClock::VirtualClock(DateTime localStart) : localStart_(localStart) {}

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

bool VirtualClock::settled() const {
  for (const auto& [id, w] : workers_)
    if (!w.asleep || w.wakeAt <= now_) return false;
  return true;
}

void VirtualClock::AdvanceTo(double seconds) {
  std::unique_lock lock(mutex_);
  if (seconds > now_) now_ = seconds;
  changed_.notify_all();
  changed_.wait(lock, [&] { return settled(); });
}

int VirtualClock::RegisterWorker() {
  std::lock_guard lock(mutex_);
  const int id = nextWorker_++;
  workers_[id] = Worker{now_, false, 0};
  return id;
}

void VirtualClock::UnregisterWorker(int worker) {
  std::lock_guard lock(mutex_);
  workers_.erase(worker);
  changed_.notify_all();
}

bool VirtualClock::SleepFor(int worker, double seconds, const std::atomic<bool>& stop) {
  std::unique_lock lock(mutex_);
  auto it = workers_.find(worker);
  if (it == workers_.end()) return !stop.load();
  Worker& w = it->second;
  w.wakeAt = w.localNow + seconds;
  w.asleep = true;
  changed_.notify_all();
  changed_.wait(lock, [&] { return stop.load() || now_ >= w.wakeAt; });
  w.asleep = false;
  if (stop.load()) return false;
  w.localNow = w.wakeAt;
  return true;
}

void VirtualClock::Interrupt() {
  std::lock_guard lock(mutex_);
  changed_.notify_all();
}

}  // namespace engine
