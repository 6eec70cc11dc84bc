/*
 * Tests a writer that takes write requests without blocking the caller and carries them out in the
 * background. The writes go to a fake disk that can hold the first one back, which makes the
 * pile-up behind it repeatable. Results are read after Drain or after the writer is gone, when no
 * write is under way.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/FileWriter.h"

namespace {

// A disk whose first write waits until the test opens the gate, so that later writes pile up.
struct GatedDisk {
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  bool firstStarted = false;
  std::vector<std::pair<std::string, std::string>> written;
  std::string failOn;

  void write(const std::string& path, const std::string& contents) {
    std::unique_lock lock(mutex);
    if (!firstStarted) {
      firstStarted = true;
      changed.notify_all();
      // Waiting gives up the mutex, so the test thread can get in to open the gate.
      changed.wait(lock, [&] { return open; });
    }
    // Thrown before the entry is recorded, so a failed write leaves no trace in the list.
    if (contents == failOn) throw std::runtime_error("disk full");
    written.emplace_back(path, contents);
  }
  void waitForFirst() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return firstStarted; });
  }
  void release() {
    std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }
};

TEST(FileWriter, WritesInOrderAndMergesAPileOfWritesToOneFile) {
  // Declared before the writer and so destroyed after it; the writer's callback uses the disk
  // until the end.
  GatedDisk disk;
  engine::FileWriter writer([&](const std::string& p, const std::string& c) { disk.write(p, c); });
  writer.Write("save", "1");
  disk.waitForFirst();  // "1" is being written; the rest piles up behind it
  writer.Write("save", "2");
  writer.Write("save", "3");
  writer.Write("other", "a");
  writer.Write("save", "4");
  writer.Write("save", "5");
  disk.release();
  writer.Drain();
  // Only neighbours for the same path merge: 2 and 3 become 3, "other" breaks the run, then 4 and
  // 5 become 5.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"save", "1"}, {"save", "3"}, {"other", "a"}, {"save", "5"}};
  EXPECT_EQ(disk.written, expected);
  EXPECT_FALSE(writer.HasFailures());
}

TEST(FileWriter, AFailedWriteIsReportedAndTheNextOneStillRuns) {
  GatedDisk disk;
  disk.open = true;
  disk.failOn = "bad";
  engine::FileWriter writer([&](const std::string& p, const std::string& c) { disk.write(p, c); });
  writer.Write("save", "bad");
  // Drain must return after a failed write too, not just after a successful one.
  writer.Drain();
  writer.Write("other", "good");
  writer.Drain();
  const auto failures = writer.TakeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].path, "save");
  EXPECT_EQ(failures[0].reason, "disk full");
  EXPECT_FALSE(writer.HasFailures()) << "taken once";
  EXPECT_EQ(disk.written, (std::vector<std::pair<std::string, std::string>>{{"other", "good"}}));
}

TEST(FileWriter, GoingAwayFinishesEveryWriteAskedFor) {
  GatedDisk disk;
  {
    engine::FileWriter writer([&](const std::string& p, const std::string& c) { disk.write(p, c); });
    writer.Write("save", "1");
    disk.waitForFirst();
    writer.Write("other", "2");
    // Without this the writer's destructor would wait forever for the write held at the gate.
    disk.release();
  }
  EXPECT_EQ(disk.written, (std::vector<std::pair<std::string, std::string>>{{"save", "1"}, {"other", "2"}}));
}

}  // namespace
