#include <gtest/gtest.h>

#include <atomic>

#include "engine/Engine.h"

TEST(WorkerThread, CountsSecondsExactlyWithVirtualTime) {
  engine::Engine eng;
  std::atomic<int> seconds{0};
  auto worker = eng.StartWorker([&](engine::WorkerContext& ctx) {
    while (ctx.Sleep(1.0)) ++seconds;
  });
  eng.Advance(0.99);
  EXPECT_EQ(seconds, 0);
  eng.Advance(0.02);
  EXPECT_EQ(seconds, 1);
  eng.Step(10.0);  // one long frame: every due second is counted before the frame goes on
  EXPECT_EQ(seconds, 11);
  eng.SetPaused(true);
  eng.Step(3.0);  // paused: no ticks, but the thread keeps counting
  EXPECT_EQ(seconds, 14);
  eng.Quit();
  EXPECT_FALSE(worker->IsAlive());
}

TEST(WorkerThread, StopWakesASleepingThread) {
  engine::RealClock clock;
  std::atomic<bool> ran{false};
  {
    engine::WorkerThread t(clock, [&](engine::WorkerContext& ctx) {
      ran = true;
      ctx.Sleep(3600.0);
    });
  }  // the destructor must not wait an hour
  SUCCEED();
}

TEST(WorkerThread, FramesWithNothingDueLeaveASleeperAlone) {
  engine::Engine eng;
  std::atomic<int> seconds{0};
  auto worker = eng.StartWorker([&](engine::WorkerContext& ctx) {
    while (ctx.Sleep(1.0)) ++seconds;
  });
  for (int frame = 0; frame < 10'000; ++frame) eng.Step(1.0 / 60);
  EXPECT_EQ(seconds, 166);
  // One wake-up per second that came due, not one per frame (a rare spurious one aside).
  EXPECT_LT(eng.GetVirtualClock()->SleeperWakeups(), 200u);
  eng.Quit();
}
