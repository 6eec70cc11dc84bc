#include "engine/WorkerThread.h"

#include <pthread.h>
#include <sched.h>

#include "engine/Clock.h"

namespace engine {

bool WorkerContext::Sleep(double seconds) { return clock_.SleepFor(worker_, seconds, stop_); }

WorkerThread::WorkerThread(Clock& clock, std::function<void(WorkerContext&)> body)
    : clock_(clock), worker_(clock.RegisterWorker()) {
  thread_ = std::thread([this, body = std::move(body)] {
    WorkerContext context(clock_, worker_, stop_);
    try {
      body(context);
    } catch (...) {
      // The body hands its own failures on; nothing may escape a thread.
    }
    alive_ = false;
    clock_.UnregisterWorker(worker_);
  });
}

WorkerThread::~WorkerThread() { Stop(); }

void WorkerThread::Stop() {
  // Once joined there is nothing to wake, and the clock may already be gone: the engine stops its
  // workers at quit while their owners may outlive it.
  if (!thread_.joinable()) return;
  stop_ = true;
  clock_.Interrupt();
  if (thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

int CurrentThreadNumber() {
  static std::atomic<int> next{1};
  thread_local int number = next++;
  return number;
}

void RaiseCurrentThreadPriority() {
  sched_param param{};
  int policy = 0;
  if (pthread_getschedparam(pthread_self(), &policy, &param) == 0) {
    param.sched_priority = sched_get_priority_min(policy) + 1;
    pthread_setschedparam(pthread_self(), policy, &param);  // usually refused without privileges
  }
}

}  // namespace engine
