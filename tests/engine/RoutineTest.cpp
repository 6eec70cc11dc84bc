#include <string>
#include <utility>

#include "EngineFixture.h"
#include "engine/Routine.h"
#include "engine/Time.h"

using namespace enginetest;
using engine::GameObject;
using engine::Routine;

namespace {

struct Host : engine::Component {
  std::vector<std::string> log;
  bool flag = false;
  void Update() override { log.push_back("update"); }

  Routine Waits() {
    log.push_back("first step");
    co_await engine::NextFrame();
    log.push_back("next frame");
    co_await engine::EndOfFrame();
    log.push_back("end of frame");
    co_await engine::WaitForSeconds(0.05);
    log.push_back("after 0.05");
    co_await engine::WaitUntil([this] { return flag; });
    log.push_back("condition");
  }
  Routine EveryFrameEnd() {
    for (;;) {
      co_await engine::EndOfFrame();
      log.push_back("end " + std::to_string(engine::Time::FrameCount()));
    }
  }
  Routine Forever() {
    for (;;) {
      log.push_back("tick");
      co_await engine::WaitForSeconds(0.01);
    }
  }
};

}  // namespace

TEST_F(EngineTest, RoutineWaitsResumeInTheirPhase) {
  GameObject* o = GameObject::Create("Host");
  auto* h = o->AddComponent<Host>();
  h->StartRoutine(h->Waits());
  EXPECT_EQ(h->log, std::vector<std::string>{"first step"}) << "the first step runs at once";
  eng->Step(0.02);  // frame 1: Start; the routine resumes after Update, then waits for the end of frame
  EXPECT_EQ(h->log, (std::vector<std::string>{"first step", "update", "next frame", "end of frame"}));
  h->log.clear();
  eng->Step(0.02);
  eng->Step(0.02);
  EXPECT_EQ(h->log, (std::vector<std::string>{"update", "update"}));
  eng->Step(0.02);
  EXPECT_EQ(h->log.back(), "after 0.05");
  h->log.clear();
  eng->Step(0.02);
  EXPECT_EQ(h->log, std::vector<std::string>{"update"});
  h->flag = true;
  eng->Step(0.02);
  EXPECT_EQ(h->log.back(), "condition");
}

TEST_F(EngineTest, RoutinesStopOnRequestAndEndWithTheirHost) {
  GameObject* o = GameObject::Create("Host");
  auto* h = o->AddComponent<Host>();
  const auto id = h->StartRoutine(h->Forever());
  eng->Step(0.01);
  eng->Step(0.01);
  const auto ticks = [&] { return std::count(h->log.begin(), h->log.end(), "tick"); };
  EXPECT_EQ(ticks(), 3);
  h->StopRoutine(id);
  eng->Step(0.01);
  EXPECT_EQ(ticks(), 3);

  h->StartRoutine(h->Forever());
  o->SetActive(false);  // deactivating the host ends its routines
  o->SetActive(true);
  eng->Step(0.01);
  EXPECT_EQ(ticks(), 4);

  h->StartRoutine(h->Forever());
  engine::Object::Destroy(o);
  eng->Step(0.01);  // destroyed at the end of this frame; nothing of it may run afterwards
  eng->Step(0.01);
  eng->Step(0.01);
  SUCCEED();
}

// Frames with no routine waiting for their end skip that phase; a wait begun in a late hook or at the end of the
// previous frame must still be met.
TEST_F(EngineTest, EndOfFrameWaitsAreMetInEveryFrameTheyAreMade) {
  struct LateStarter : Host {
    bool start = false;
    void LateUpdate() override {
      if (std::exchange(start, false)) StartRoutine(EveryFrameEnd());
    }
  };
  GameObject* o = GameObject::Create("Host");
  auto* h = o->AddComponent<LateStarter>();
  eng->Step(0.01);
  eng->Step(0.01);  // nothing waits: frame 2 has no end-of-frame step
  h->log.clear();
  h->start = true;
  eng->Step(0.01);
  eng->Step(0.01);
  eng->Step(0.01);
  EXPECT_EQ(h->log, (std::vector<std::string>{"update", "end 3", "update", "end 4", "update", "end 5"}));
}
