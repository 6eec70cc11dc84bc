/*
 * Checks the timer list and the game clock of TimerManager by moving an engine forward by hand and
 * calling Update or FixedUpdate as a game loop would. Timers are told apart by handler object,
 * operation and id, and Probe objects record what reached them. Each tick walks the list from the
 * last timer down to the first, which decides what happens when a handler adds or stops timers in
 * the middle of a walk. The clock tests rely on a separate thread that counts seconds while the
 * engine steps, and on fixed ticks that turn those seconds into clock steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "ServiceFixture.h"
#include "core/GameSettings.h"
#include "core/TimerManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

using tolvex::OnTimerHandler;
using tolvex::TimerParameters;

namespace {

// A handler owner: counts its firings and runs an optional action inside the handler.
struct Probe : std::enable_shared_from_this<Probe> {
  int fired = 0;
  int otherFired = 0;
  std::vector<TimerParameters> received;
  std::function<void()> during;

  void Fire(const TimerParameters& parameters) {
    // Counting comes before the action, so a firing whose action throws or stops its own timer is
    // still counted.
    ++fired;
    received.push_back(parameters);
    if (during) during();
  }
  void Other(const TimerParameters&) { ++otherFired; }
};

// Each call makes a new handler object, so stopping or pausing a timer through this helper works
// only because handlers compare by object and operation.
OnTimerHandler fire(const std::shared_ptr<Probe>& p) { return OnTimerHandler(p.get(), &Probe::Fire); }
OnTimerHandler other(const std::shared_ptr<Probe>& p) { return OnTimerHandler(p.get(), &Probe::Other); }

class TimerManagerTest : public coretest::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // The engine must exist first: the constructor throws without one, as the last test in this
    // file shows. TearDown releases the two in reverse order.
    timers = std::make_shared<tolvex::TimerManager>();
  }
  void TearDown() override {
    timers.reset();
    ServiceTest::TearDown();
  }
  // Frame lengths below are powers of two, so the float countdowns land exactly.
  void frame(double seconds = 0.125) {
    // Stepping sets the length of the frame that Update then counts down. Fixed ticks are not
    // forwarded here, so fixed timers and the game clock stand still unless a test calls
    // FixedUpdate itself.
    eng->Step(seconds);
    timers->Update();
  }
  std::shared_ptr<Probe> probe() { return std::make_shared<Probe>(); }
  // Only the test's own reference is left: no listed timer holds the handler's object.
  static bool unlisted(const std::shared_ptr<Probe>& p) { return p.use_count() == 1; }

  std::shared_ptr<tolvex::TimerManager> timers;
};

TEST_F(TimerManagerTest, FiringCountsFollowTimeLoopAndCount) {
  struct Case {
    const char* what;
    float time;
    bool loop;
    int count;
    int frames;
    int expectedFirings;
  };
  // A count of n means n repeats after the first firing: count 2 at 0.25 s fires on frames 2, 4
  // and 6. In the last row 0.2 s is passed at 0.25 s and the countdown restarts in full, giving 20
  // firings in 40 frames; carrying the overshoot over would give 25 in the same 5 s.
  const Case cases[] = {
      {"a one-shot of time 0 fires on the first tick", 0.0f, false, 0, 4, 1},
      {"a negative time fires on the first tick", -1.0f, false, 0, 4, 1},
      {"a looping timer of time 0 fires on every tick", 0.0f, true, 0, 4, 4},
      {"a period shorter than a frame fires once per frame", 0.001f, true, 0, 4, 4},
      {"count 2 fires three times, a period apart", 0.25f, false, 2, 10, 3},
      {"a loop fires once per period", 0.5f, true, 0, 12, 3},
      {"the restart drops the overshoot: a 0.2 s loop fires every other frame", 0.2f, true, 0, 40, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = probe();
    timers->AddTimer(fire(p), {}, c.time, c.loop, false, 0, c.count);
    for (int i = 0; i < c.frames; ++i) frame();
    EXPECT_EQ(p->fired, c.expectedFirings);
    frame();  // a finished timer leaves at the walk after its last firing
    EXPECT_EQ(unlisted(p), !c.loop);
    // Looping timers would otherwise stay listed into the next case. For finished ones this finds
    // nothing and does no harm.
    timers->StopTimer(fire(p));
  }
}

TEST_F(TimerManagerTest, FinishedTimerLeavesAtTheNextWalkAndHandsItsParameters) {
  auto p = probe();
  timers->AddTimer(fire(p), {std::any(7), std::any(std::string("x"))}, 0.25f, false, false, 0, 1);
  // Count 1 gives two firings, at 0.25 s and 0.5 s, so the second falls on the fourth frame. The
  // timer is then finished but still listed until the next walk.
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_EQ(p->fired, 2);
  EXPECT_FALSE(unlisted(p)) << "the handler keeps its object alive while the timer is listed";
  frame();
  EXPECT_TRUE(unlisted(p));
  ASSERT_EQ(p->received.size(), 2u);
  EXPECT_EQ(std::any_cast<int>(p->received[1][0]), 7);
  EXPECT_EQ(std::any_cast<std::string>(p->received[1][1]), "x");
}

TEST_F(TimerManagerTest, StopTimerMatchesObjectAndOperation) {
  auto p = probe();
  auto q = probe();
  timers->AddTimer(fire(p), {}, 0.0f, true);
  // Adding the same handler twice lists two timers. Side by side they also show that removing one
  // entry does not make the search skip its neighbour.
  timers->AddTimer(fire(p), {}, 0.0f, true);
  timers->AddTimer(other(p), {}, 0.0f, true);
  timers->AddTimer(fire(q), {}, 0.0f, true, false, 1);
  timers->AddTimer(fire(q), {}, 0.0f, true, false, 2);

  timers->StopTimer(OnTimerHandler(p.get(), &Probe::Fire));  // a freshly made handler
  // With an id given, the timer of the same handler under id 2 is left alone.
  timers->StopTimer(fire(q), 1);
  timers->StopTimer(fire(probe()));  // no match is no error
  frame();
  EXPECT_EQ(p->fired, 0) << "both adjacent timers of the handler are gone";
  EXPECT_EQ(p->otherFired, 1) << "another operation of the same object keeps running";
  EXPECT_EQ(q->fired, 1) << "the timer with another id keeps running";
}

TEST_F(TimerManagerTest, HandlerThatStopsItsOwnTimerLetsTheWalkGoOnDownwards) {
  auto a = probe(), b = probe(), c = probe();
  timers->AddTimer(fire(a), {}, 0.0f, true);
  timers->AddTimer(fire(b), {}, 0.0f, true);
  timers->AddTimer(fire(c), {}, 0.0f, true);
  // The walk goes c, b, a. When b at position 1 removes itself, c slides down into its place, but
  // c has already run and the next position is 0, so a is neither skipped nor run twice.
  b->during = [&] { timers->StopTimer(fire(b)); };
  frame();
  EXPECT_EQ(a->fired, 1);
  EXPECT_EQ(b->fired, 1);
  EXPECT_EQ(c->fired, 1);
  frame();
  EXPECT_EQ(a->fired, 2);
  EXPECT_EQ(b->fired, 1);
  EXPECT_EQ(c->fired, 2);
}

TEST_F(TimerManagerTest, WalkEndsWhenAHandlerLeavesTheListShorterThanTheNextPosition) {
  auto a = probe(), b = probe(), c = probe();
  timers->AddTimer(fire(a), {}, 0.0f, true);
  timers->AddTimer(fire(b), {}, 0.0f, true);
  timers->AddTimer(fire(c), {}, 0.0f, true);
  // c runs at position 2 and leaves a alone in the list. The walk moves on to position 1, finds
  // nothing there and stops, so a misses this tick and fires on the next one.
  c->during = [&] {
    timers->StopTimer(fire(c));
    timers->StopTimer(fire(b));
  };
  frame();
  EXPECT_EQ(c->fired, 1);
  EXPECT_EQ(a->fired, 0) << "position 1 is past the end of the one-timer list: the walk ends";
  frame();
  EXPECT_EQ(a->fired, 1);
}

TEST_F(TimerManagerTest, TimerAddedByAHandlerFirstCountsOnTheNextTick) {
  auto p = probe(), added = probe();
  // The new timer is appended above the position being walked, and the walk only goes down, so it
  // is not reached until the next tick even with a time of 0.
  p->during = [&] { timers->AddTimer(fire(added), {}, 0.0f); };
  timers->AddTimer(fire(p), {}, 0.0f);
  frame();
  EXPECT_EQ(added->fired, 0);
  frame();
  EXPECT_EQ(added->fired, 1);
}

TEST_F(TimerManagerTest, ScaledTimersFollowTheTimeScaleUnscaledOnesRealTime) {
  auto scaled = probe(), unscaled = probe();
  timers->AddTimer(fire(scaled), {}, 0.25f, true);
  timers->AddTimer(fire(unscaled), {}, 0.25f, true, true);
  // At scale 0.5 a frame of 0.25 s counts as 0.125 s of game time, so the scaled timer needs two
  // frames for its 0.25 s while the unscaled one fires on each frame.
  engine::Time::SetTimeScale(0.5f);
  frame(0.25);
  EXPECT_EQ(scaled->fired, 0);
  EXPECT_EQ(unscaled->fired, 1);
  frame(0.25);
  EXPECT_EQ(scaled->fired, 1);
  engine::Time::SetTimeScale(0.0f);
  frame(0.25);
  frame(0.25);
  EXPECT_EQ(scaled->fired, 1) << "stopped game time stops scaled timers";
  EXPECT_EQ(unscaled->fired, 4);
}

TEST_F(TimerManagerTest, FixedTimersCountOnlyOnFixedTicksAndFrameTimersOnlyOnFrames) {
  auto fixed = probe(), framed = probe();
  // The last argument puts the timer on fixed ticks. Two fixed steps of time mean the second
  // FixedUpdate fires it.
  timers->AddTimer(fire(fixed), {}, 2 * eng->Time().fixedDeltaTime, false, false, 0, 0, true);
  timers->AddTimer(fire(framed), {}, 0.0f);
  eng->Step(0.125);
  timers->FixedUpdate();
  EXPECT_EQ(fixed->fired, 0);
  EXPECT_EQ(framed->fired, 0);
  timers->FixedUpdate();
  EXPECT_EQ(fixed->fired, 1);
  // The second Update removes the finished frame timer rather than firing it again. Neither call
  // touches the fixed timer.
  timers->Update();
  timers->Update();
  EXPECT_EQ(framed->fired, 1);
  timers->FixedUpdate();
  EXPECT_TRUE(unlisted(fixed)) << "the fixed walk removes its finished timers";
}

TEST_F(TimerManagerTest, PausedTimerDoesNotCountDown) {
  auto p = probe();
  timers->AddTimer(fire(p), {}, 0.25f);
  timers->PauseTimer(fire(p), true);
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_EQ(p->fired, 0);
  timers->PauseTimer(fire(p), false);
  // The four paused frames took nothing off the countdown: the full 0.25 s still has to pass,
  // which is two frames of 0.125 s.
  frame();
  EXPECT_EQ(p->fired, 0);
  frame();
  EXPECT_EQ(p->fired, 1);
}

TEST_F(TimerManagerTest, FailingHandlerIsLoggedKeepsItsScheduleAndSparesTheOtherTimers) {
  engine::LogCapture log;
  auto below = probe(), once = probe(), looping = probe();
  once->during = [] { throw std::runtime_error("boom"); };
  looping->during = [] { throw std::runtime_error("again"); };
  // The order matters: the walk starts at the last timer, so both failing handlers run before this
  // one and would cut it off if their exceptions escaped.
  timers->AddTimer(fire(below), {}, 0.0f, true);
  timers->AddTimer(fire(once), {}, 0.0f);
  timers->AddTimer(fire(looping), {}, 0.25f, true);
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_EQ(below->fired, 4) << "the walk goes on past a failing handler";
  EXPECT_EQ(once->fired, 1) << "a failing one-shot is finished, not fired again";
  EXPECT_TRUE(unlisted(once));
  EXPECT_EQ(looping->fired, 2) << "a failing loop keeps its period";
  EXPECT_TRUE(log.Contains("A timer handler failed: boom"));
  // One error comes from the one-shot on frame 1 and two from the 0.25 s loop on frames 2 and 4.
  EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 3u);
}

// ---- game clock ------------------------------------------------------------------------------

class GameClockTest : public TimerManagerTest {
 protected:
  void listen() {
    timers->ServerTimeUpdate().Add(
        tolvex::DateTimeUpdate::Bind(this, "clock", [this](engine::DateTime now) { steps.push_back(now); }));
  }
  std::vector<engine::DateTime> steps;
};

TEST_F(GameClockTest, SecondsCountedWithoutFixedTicksAreWorkedOffOnePerTick) {
  tolvex::GameSettings::Current().isUseServer = true;
  listen();
  const engine::DateTime start(2026, 3, 1, 9, 0, 0);
  // Setting the time also clears the counted seconds, so it has to come before the engine step
  // whose seconds the test wants to see.
  timers->ServerTime(start);
  eng->Step(3.0);  // one long frame, no fixed-step forwarding: the counter piles up
  EXPECT_EQ(timers->Time(), 3.0f);
  // Time() holds the seconds not yet worked off. Three ticks take it from 3 to 0, each moving the
  // clock on by one second, and the fourth finds nothing to do.
  for (int i = 0; i < 4; ++i) timers->FixedUpdate();
  ASSERT_EQ(steps.size(), 3u) << "one clock step per fixed tick, none once the backlog is gone";
  EXPECT_EQ(steps[0], start.AddSeconds(1));
  EXPECT_EQ(steps[2], start.AddSeconds(3));
  EXPECT_EQ(timers->ServerTime(), start.AddSeconds(3));
  EXPECT_EQ(timers->Time(), 0.0f);
}

TEST_F(GameClockTest, SettingTheClockDropsTheCountedSeconds) {
  tolvex::GameSettings::Current().isUseServer = true;
  listen();
  eng->Step(2.0);
  EXPECT_EQ(timers->Time(), 2.0f);
  const engine::DateTime fromServer(2026, 3, 1, 9, 0, 0);
  timers->ServerTime(fromServer);
  timers->FixedUpdate();
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(timers->ServerTime(), fromServer);
}

TEST_F(GameClockTest, WithAServerTheClockRunsFromTheZeroDateUntilFirstSet) {
  tolvex::GameSettings::Current().isUseServer = true;
  listen();
  eng->Step(1.0);
  timers->FixedUpdate();
  ASSERT_EQ(steps.size(), 1u);
  // With no time set, the clock starts at tick 0, so its first step is exactly one second's worth
  // of ticks.
  EXPECT_EQ(steps[0], engine::DateTime(engine::TimeSpan::TicksPerSecond));
}

TEST_F(GameClockTest, OfflineTheClockIsTheDeviceClock) {
  listen();
  // This date must have no effect: without a server both the announced time and ServerTime()
  // follow the engine's local time.
  timers->ServerTime(engine::DateTime(2000, 1, 1));
  eng->Step(1.0);
  timers->FixedUpdate();
  ASSERT_EQ(steps.size(), 1u) << "a step still happens once per counted second";
  EXPECT_EQ(steps[0], eng->LocalNow());
  EXPECT_EQ(timers->ServerTime(), eng->LocalNow());
}

TEST_F(GameClockTest, ClockListenersRunBeforeTheFixedTimersOfTheSameTick) {
  tolvex::GameSettings::Current().isUseServer = true;
  std::vector<std::string> order;
  timers->ServerTimeUpdate().Add(
      tolvex::DateTimeUpdate::Bind(this, "clock", [&](engine::DateTime) { order.push_back("clock"); }));
  auto p = probe();
  p->during = [&] { order.push_back("timer"); };
  // A fixed timer of time 0 is due on the first fixed tick, the same one that works off the
  // counted second, so a single FixedUpdate shows the order of the two.
  timers->AddTimer(fire(p), {}, 0.0f, false, false, 0, 0, true);
  eng->Step(1.0);
  timers->FixedUpdate();
  EXPECT_EQ(order, (std::vector<std::string>{"clock", "timer"}));
}

TEST_F(GameClockTest, StoppedClockThreadIsReportedOnceByTheNextFrame) {
  engine::LogCapture log;
  ASSERT_TRUE(timers->Th());
  timers->Th()->Stop();
  EXPECT_FALSE(timers->Th()->IsAlive());
  // The stop is reported from the frame update, not at the moment of stopping. The second frame
  // shows that the report is not repeated.
  frame();
  frame();
  const auto errors = log.Lines(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Exeption: The clock thread was stopped while it slept.");
  eng->Step(5.0);
  EXPECT_EQ(timers->Time(), 0.0f) << "a stopped thread counts nothing";
}

TEST_F(GameClockTest, EngineQuitStopsAndJoinsTheClockThread) {
  // Holding the handle separately lets the thread's state be read after the engine has quit.
  const auto thread = timers->Th();
  eng->Quit();
  EXPECT_FALSE(thread->IsAlive());
  eng.reset();
  timers.reset();  // the service and its thread handle may outlive the engine and its clock
}

// Uses no fixture on purpose, so no engine has been set up when the constructor runs.
TEST(TimerManagerWithoutEngine, CannotStartItsClock) { EXPECT_THROW(tolvex::TimerManager(), std::logic_error); }

}  // namespace
