/*
 * Runs queued jobs on a fixed set of threads and keeps each returned hand-off until TakeFinished
 * collects it on the caller's thread. Jobs start in queue order but may finish in another. One
 * mutex guards both queues, the running count and the stop flag.
 */
#include "HashWorker.h"

namespace tolvex::server {

HashWorker::HashWorker(unsigned threads) {
  for (unsigned i = 0; i < threads; ++i) _threads.emplace_back([this] { work(); });
}

HashWorker::~HashWorker() {
  {
    std::lock_guard lock(_mutex);
    // Set under the lock, so a thread about to wait cannot miss the wake-up.
    _stopping = true;
  }
  _queued.notify_all();
  for (std::thread& thread : _threads) thread.join();
}

void HashWorker::Run(Job job) {
  {
    std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
  }
  _queued.notify_one();
}

std::vector<HashWorker::HandOff> HashWorker::TakeFinished() {
  std::lock_guard lock(_mutex);
  std::vector<HandOff> finished;
  finished.swap(_finished);
  return finished;
}

std::size_t HashWorker::Pending() const {
  std::lock_guard lock(_mutex);
  // A finished job counts until it is taken: one queued, one running and two finished give 4.
  return _jobs.size() + _running + _finished.size();
}

bool HashWorker::AwaitFinished(std::chrono::milliseconds limit) {
  std::unique_lock lock(_mutex);
  return _finishedOne.wait_for(lock, limit, [this] { return !_finished.empty(); });
}

void HashWorker::work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _queued.wait(lock, [this] { return _stopping || !_jobs.empty(); });
    // Stopping wins over queued jobs: those not yet started never run.
    if (_stopping) return;
    Job job = std::move(_jobs.front());
    _jobs.pop_front();
    ++_running;
    // The job runs unlocked, so callers can queue and collect meanwhile.
    lock.unlock();
    HandOff handOff = job();
    lock.lock();
    --_running;
    _finished.push_back(std::move(handOff));
    _finishedOne.notify_all();
  }
}

}  // namespace tolvex::server
