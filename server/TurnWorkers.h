#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tolvex::server {

// A few threads that share out the pure work of one turn of the network loop (deciphering and reading the
// messages, writing the changed players' records), so that a turn over many peers is not as long as all of that
// work one after another. The loop thread takes part and waits for the rest: the turn itself stays in order.
class TurnWorkers {
 public:
  explicit TurnWorkers(unsigned helpers = 3);
  ~TurnWorkers();
  TurnWorkers(const TurnWorkers&) = delete;
  TurnWorkers& operator=(const TurnWorkers&) = delete;

  // Runs `job(i)` for every i below `count`, on the helpers and the calling thread, and returns once all ran; then
  // throws the first exception a job threw. A job touches only what is its own i's. Few jobs run on the calling
  // thread alone.
  void ForEach(std::size_t count, const std::function<void(std::size_t)>& job);

 private:
  void help();
  // Runs the jobs of the current round until none is left; the lock is held on entry and on return.
  void runJobs(std::unique_lock<std::mutex>& lock);

  std::mutex _mutex;
  std::condition_variable _started;
  std::condition_variable _finished;
  const std::function<void(std::size_t)>* _job = nullptr;
  std::size_t _count = 0;
  std::size_t _next = 0;
  std::size_t _running = 0;
  unsigned _round = 0;
  std::exception_ptr _failure;
  bool _stopping = false;
  std::vector<std::thread> _threads;
};

}  // namespace tolvex::server
