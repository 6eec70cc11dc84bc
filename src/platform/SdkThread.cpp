/*
 * Runs given work one item at a time on a thread of its own and brings callbacks back to the main
 * thread. Run fills work_, run() empties it, and wrapped callbacks land in the Queue, which
 * OnFrame drains once a frame. One condition variable serves new work, finished work and stopping,
 * so each waiter tests its own condition.
 */
#include "platform/SdkThread.h"

#include "engine/EngineScoped.h"
#include "engine/Log.h"

namespace engine {

SdkThread& SdkThread::Current() { return EngineScoped<SdkThread>::Get(); }

// thread_ is declared last, so the mutex, the queue and the flags exist before run() starts using
// them.
SdkThread::SdkThread() : thread_([this] { run(); }) {}

SdkThread::~SdkThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    work_.clear();
  }
  changed_.notify_all();
  // An item already running is finished first; the members must outlive it.
  if (thread_.joinable()) thread_.join();
}

void SdkThread::Run(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    work_.push_back(std::move(work));
    unfinished_.fetch_add(1, std::memory_order_relaxed);
  }
  changed_.notify_all();
}

void SdkThread::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stop_ || !work_.empty(); });
    if (stop_) return;
    std::function<void()> next = std::move(work_.front());
    work_.pop_front();
    // Marks an item that has left work_ but is not done, which waitIdle would otherwise take for
    // idle.
    busy_ = true;
    // Unlocked during the call, so the work may itself call Run.
    lock.unlock();
    try {
      next();
    } catch (const std::exception& e) {
      Log::Error(std::string("An SDK stand-in failed on its thread: ") + e.what());
    } catch (...) {
      Log::Error("An SDK stand-in failed on its thread.");
    }
    lock.lock();
    busy_ = false;
    unfinished_.fetch_sub(1, std::memory_order_release);
    changed_.notify_all();
  }
}

void SdkThread::waitIdle() {
  if (unfinished_.load(std::memory_order_acquire) == 0) return;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return stop_ || (work_.empty() && !busy_); });
}

void SdkThread::OnFrame() {
  // Waits before Take, or callbacks from work still running would slip to a later frame.
  if (Engine::HasCurrent() && Engine::Current().GetVirtualClock() != nullptr) waitIdle();
  queue_->Take(running_);
  if (running_.empty()) return;
  // A callback may hand over more; those wait for the next frame.
  std::vector<std::function<void()>> batch = std::move(running_);
  running_.clear();
  for (auto& callback : batch) callback();
  // The emptied vector goes back to running_, so the next Take swaps its capacity into waiting_
  // for reuse.
  batch.clear();
  running_ = std::move(batch);
}

void SdkThread::Queue::Post(std::function<void()> callback) {
  std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(callback));
  any_.store(true, std::memory_order_release);
}

void SdkThread::Queue::Take(std::vector<std::function<void()>>& out) {
  if (!any_.load(std::memory_order_acquire)) return;
  std::lock_guard lock(mutex_);
  if (!waiting_.empty()) out.swap(waiting_);
  any_.store(false, std::memory_order_relaxed);
}

}  // namespace engine
