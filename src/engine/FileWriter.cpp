/*
 * Write queues jobs for one background thread, which runs them in order and collects failures for
 * TakeFailures. A single mutex guards the queue and flags, and one condition variable wakes both
 * the worker and Drain.
 */
#include "engine/FileWriter.h"

#include <exception>
#include <utility>

#include "engine/DataDirectory.h"

namespace engine {

FileWriter::FileWriter(WriteFunction write) : write_(write ? std::move(write) : WriteFunction(WriteFileAtomically)) {}

FileWriter::~FileWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void FileWriter::Write(std::string path, std::string contents) {
  {
    std::lock_guard lock(mutex_);
    // Only the last queued job is merged: A, A becomes one write, while A, B, A stays three,
    // keeping the order between files.
    if (!queue_.empty() && queue_.back().path == path)
      queue_.back().contents = std::move(contents);
    else
      queue_.push_back({std::move(path), std::move(contents)});
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  changed_.notify_all();
}

void FileWriter::Drain() {
  std::unique_lock lock(mutex_);
  // The worker pops a job before writing it, so an empty queue alone does not mean the write has
  // finished.
  changed_.wait(lock, [&] { return queue_.empty() && !busy_; });
}

std::vector<FileWriter::Failure> FileWriter::TakeFailures() {
  std::lock_guard lock(mutex_);
  hasFailures_.store(false, std::memory_order_relaxed);
  return std::exchange(failures_, {});
}

bool FileWriter::HasFailures() const { return hasFailures_.load(std::memory_order_acquire); }

void FileWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stop_ || !queue_.empty(); });
    // Stopping still writes whatever was asked for.
    if (queue_.empty()) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    // Writing unlocked lets callers queue more meanwhile.
    lock.unlock();
    std::string failure;
    try {
      write_(job.path, job.contents);
    } catch (const std::exception& e) {
      failure = e.what();
      // An empty text would count as success below.
      if (failure.empty()) failure = "the write failed";
    } catch (...) {
      failure = "the write failed";
    }
    lock.lock();
    busy_ = false;
    if (!failure.empty()) {
      failures_.push_back({std::move(job.path), std::move(failure)});
      hasFailures_.store(true, std::memory_order_release);
    }
    changed_.notify_all();
  }
}

}  // namespace engine
