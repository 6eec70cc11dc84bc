#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace engine {

class Clock;

// What a worker's body uses to wait: sleeps on the engine clock, interruptible by Stop().
class WorkerContext {
 public:
  WorkerContext(Clock& clock, int worker, const std::atomic<bool>& stop) : clock_(clock), worker_(worker), stop_(stop) {}
  // False when the worker was asked to stop; the body should then return.
  bool Sleep(double seconds);
  bool StopRequested() const { return stop_.load(); }

 private:
  Clock& clock_;
  int worker_;
  const std::atomic<bool>& stop_;
};

// A background thread whose sleeps follow the engine clock. Stop() (or destruction, or engine
// shutdown) asks it to stop, wakes it and joins it.
class WorkerThread {
 public:
  WorkerThread(Clock& clock, std::function<void(WorkerContext&)> body);
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  void Stop();
  bool IsAlive() const { return alive_.load(); }

 private:
  Clock& clock_;
  int worker_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> alive_{true};
  std::thread thread_;
};

// A small number per thread for log lines: the first thread that asks (the main thread) is 1.
int CurrentThreadNumber();
// Asks the operating system for a higher scheduling priority for the calling thread; best effort.
void RaiseCurrentThreadPriority();

}  // namespace engine
