#include "engine/Clock.h"

#include <algorithm>
#include <ctime>
#include <limits>

#include <sched.h>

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
    : earliestWake_(std::numeric_limits<double>::infinity()), localStart_(localStart) {
  due_.reserve(4);
}

double VirtualClock::Now() const { return now_.load(); }

DateTime VirtualClock::LocalNow() const {
  std::lock_guard lock(mutex_);
  return localStart_.AddSeconds(now_.load());
}

void VirtualClock::SetLocalNow(DateTime now) {
  std::lock_guard lock(mutex_);
  localStart_ = DateTime(now.Ticks() - TimeSpan::FromSeconds(now_.load()).Ticks());
}

std::uint64_t VirtualClock::SleeperWakeups() const { return wakeups_.load(); }

void VirtualClock::ring(Bell& bell) {
  bell.fetch_add(1);
  bell.notify_all();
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

// On this clock a worker runs only while the advancing thread waits for it, so the two never run
// at once: keeping the worker on the advancing thread's processor turns each hand-off into a switch
// on one processor instead of waking an idle one, which costs several times more. The worker follows
// when the advancing thread moves. Only a scheduling hint: a refusal changes nothing else.
void VirtualClock::keepOnThisProcessor(Worker& worker) {
  if (!worker.threadKnown) return;
  const int cpu = sched_getcpu();
  if (cpu < 0 || cpu == worker.cpu) return;
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(cpu, &set);
  if (pthread_setaffinity_np(worker.thread, sizeof set, &set) == 0) worker.cpu = cpu;
}

// The hand-off takes no lock while a thread waits: the woken worker would find it held and sleep
// once more, and each sleep is a trip through the kernel.
void VirtualClock::AdvanceTo(double seconds) {
  // Every worker asleep and none due by then: nothing to hand over, so no lock either. A worker
  // falls asleep only inside an advance that waits for it, or after its start, when it counts as
  // awake.
  if (settledAt(seconds)) {
    if (seconds > now_.load()) now_.store(seconds);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    if (seconds > now_.load()) now_.store(seconds);
    if (settled()) return;
    for (auto& [id, w] : workers_)
      if (w.asleep && w.wakeAt <= now_.load()) {
        keepOnThisProcessor(w);
        due_.push_back(w.bell);
      }
    advancing_ = true;
  }
  for (auto& bell : due_) ring(*bell);
  due_.clear();
  for (;;) {
    const std::uint32_t rung = settledBell_.load();
    if (settled()) break;
    settledBell_.wait(rung);
  }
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
  if (advancing_) ring(settledBell_);
}

bool VirtualClock::SleepFor(int worker, double seconds, const std::atomic<bool>& stop) {
  Worker* w = nullptr;
  std::uint32_t rung = 0;
  {
    std::lock_guard lock(mutex_);
    auto it = workers_.find(worker);
    if (it == workers_.end()) return !stop.load();
    // Only this thread erases its own record, so it stays put while the thread sleeps.
    w = &it->second;
    if (!w->threadKnown) {
      w->thread = pthread_self();
      w->threadKnown = true;
    }
    w->wakeAt = w->localNow + seconds;
    // Already due: it sleeps through no time, and an advance waiting for it must not take it for
    // asleep between here and its next real sleep.
    if (w->wakeAt <= now_.load()) {
      if (stop.load()) return false;
      w->localNow = w->wakeAt;
      return true;
    }
    w->asleep = true;
    rung = w->bell->load();
    // The earliest wake time first: an advance that sees nobody awake must see this wake time too.
    earliestWake_.store(std::min(earliestWake_.load(), w->wakeAt));
    --awake_;
    if (advancing_ && settled()) ring(settledBell_);
  }
  // The bell is read before the time, and an advance moves the time before it rings: a wake
  // between the two is never lost.
  while (!stop.load() && now_.load() < w->wakeAt) {
    w->bell->wait(rung);
    ++wakeups_;
    rung = w->bell->load();
  }
  std::lock_guard lock(mutex_);
  w->asleep = false;
  ++awake_;
  refreshEarliest();
  if (stop.load()) return false;
  w->localNow = w->wakeAt;
  return true;
}

void VirtualClock::Interrupt() {
  std::lock_guard lock(mutex_);
  for (auto& [id, w] : workers_) ring(*w.bell);
}

}  // namespace engine
