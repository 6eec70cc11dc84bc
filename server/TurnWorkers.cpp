/*
 * Hands out job indices under one mutex and runs each shared job with it released. ForEach
 * publishes a round, joins in through runJobs, then waits until no job is running. Helpers sleep
 * between rounds and wake when _round changes or the destructor sets _stopping.
 */
#include "TurnWorkers.h"

#include <utility>

namespace tolvex::server {

namespace {
// Below this many jobs, handing them out costs more than it saves.
constexpr std::size_t kFewJobs = 8;
}  // namespace

TurnWorkers::TurnWorkers(unsigned helpers) {
  for (unsigned i = 0; i < helpers; ++i) _threads.emplace_back([this] { help(); });
}

TurnWorkers::~TurnWorkers() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _started.notify_all();
  for (std::thread& thread : _threads) thread.join();
}

void TurnWorkers::ForEach(std::size_t count, const std::function<void(std::size_t)>& job) {
  if (count < kFewJobs || _threads.empty()) {
    for (std::size_t i = 0; i < count; ++i) job(i);
    return;
  }
  std::unique_lock lock(_mutex);
  _job = &job;
  _count = count;
  _next = 0;
  ++_round;
  _started.notify_all();
  runJobs(lock);
  _finished.wait(lock, [this] { return _running == 0; });
  // A helper that wakes late finds no job here and goes back to waiting, so it does not call a
  // function whose caller has returned.
  _job = nullptr;
  if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
}

void TurnWorkers::runJobs(std::unique_lock<std::mutex>& lock) {
  while (_job != nullptr && _next < _count) {
    const std::size_t i = _next++;
    const auto* job = _job;
    ++_running;
    lock.unlock();
    std::exception_ptr failure;
    try {
      (*job)(i);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    if (failure && !_failure) _failure = failure;
    // The last job to finish wakes the caller, which may already be waiting for the helpers.
    if (--_running == 0 && _next >= _count) _finished.notify_all();
  }
}

void TurnWorkers::help() {
  std::unique_lock lock(_mutex);
  unsigned seen = _round;
  while (true) {
    _started.wait(lock, [&] { return _stopping || _round != seen; });
    if (_stopping) return;
    seen = _round;
    runJobs(lock);
  }
}

}  // namespace tolvex::server
