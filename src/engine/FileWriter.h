#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Writes whole files on one background thread, so the thread that asks never waits for the disk.
// Writes run in the order asked; a write asked while the last one waiting is for the same file
// replaces it, as only the newest contents matter. Each write goes through WriteFileAtomically,
// so a crash at any moment leaves the file as it was before some write or after it.
class FileWriter {
 public:
  struct Failure {
    std::string path;
    std::string reason;
  };
  using WriteFunction = std::function<void(const std::string& path, const std::string& contents)>;

  // `write` does one write and throws on failure; WriteFileAtomically by default.
  explicit FileWriter(WriteFunction write = {});
  // Finishes every write asked for, then stops the thread.
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  void Write(std::string path, std::string contents);
  // Returns once every write asked for so far has been done or has failed.
  void Drain();
  // The failed writes since the last call, oldest first. A failed write is not tried again: the
  // file keeps its old contents until the owner asks for another write.
  std::vector<Failure> TakeFailures();
  // Cheap: whether TakeFailures has something.
  bool HasFailures() const;

 private:
  struct Job {
    std::string path;
    std::string contents;
  };
  void run();

  WriteFunction write_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> queue_;
  std::vector<Failure> failures_;
  // Whether `failures_` has any, read without the lock (the owner asks every frame).
  std::atomic<bool> hasFailures_{false};
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace engine
