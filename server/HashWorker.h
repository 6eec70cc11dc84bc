#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tolvex::server {

// Runs the slow password hashing away from the network loop. A job runs on a worker thread and returns the step
// that hands its result to the loop; the loop takes the finished steps and runs them itself.
class HashWorker {
 public:
  using HandOff = std::function<void()>;
  using Job = std::function<HandOff()>;

  explicit HashWorker(unsigned threads = 2);
  ~HashWorker();
  HashWorker(const HashWorker&) = delete;
  HashWorker& operator=(const HashWorker&) = delete;

  void Run(Job job);
  // The hand-offs of the jobs finished since the last call, in the order they finished.
  std::vector<HandOff> TakeFinished();
  // Jobs queued, running or finished and not yet taken.
  std::size_t Pending() const;
  // Waits up to `limit` for a job to finish; true when one has.
  bool AwaitFinished(std::chrono::milliseconds limit);

 private:
  void work();

  mutable std::mutex _mutex;
  std::condition_variable _queued;
  std::condition_variable _finishedOne;
  std::deque<Job> _jobs;
  std::vector<HandOff> _finished;
  std::size_t _running = 0;
  bool _stopping = false;
  std::vector<std::thread> _threads;
};

}  // namespace tolvex::server
