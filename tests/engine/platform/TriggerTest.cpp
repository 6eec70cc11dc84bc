/*
 * Moves box colliders about and checks which Enter, Stay and Exit notices the listeners on their
 * objects hear. Overlaps are examined once per fixed step, so a test sets positions, runs steps
 * and then compares the recorded list. At least one collider of a pair must be a trigger, and both
 * sides are told, each with the other's collider.
 */
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/Log.h"
#include "engine/platform/Collider.h"
#include "engine/platform/TriggerListener.h"

using namespace engine;

namespace {

// Writes every notice it hears as "Enter Other", "Stay Other", "Exit Other".
class Listener : public Component, public TriggerListener {
 public:
  std::vector<std::string> heard;
  bool throwOnEnter = false;
  void OnTriggerEnter(Collider& other) override {
    // Recorded before the throw, so a failing listener still shows that it was called.
    heard.push_back("Enter " + other.gameObject().Name());
    if (throwOnEnter) throw std::runtime_error("listener failed");
  }
  void OnTriggerStay(Collider& other) override { heard.push_back("Stay " + other.gameObject().Name()); }
  void OnTriggerExit(Collider& other) override { heard.push_back("Exit " + other.gameObject().Name()); }
};

class TriggerTest : public enginetest::EngineTest {
 protected:
  // Makes a 10 by 10 collider at the given local position. With trigger false it is a solid body,
  // which is noticed only when it meets a trigger.
  GameObject* body(const char* name, Vector3 at, bool trigger) {
    GameObject* o = GameObject::Create(name);
    o->transform().localPosition = at;
    auto* c = o->AddComponent<Collider>();
    c->SetSize(Vector2(10, 10));
    c->SetTrigger(trigger);
    return o;
  }
  // One fixed step (0.02 s by default) per call.
  void fixedStep() { eng->Step(0.02); }
};

TEST_F(TriggerTest, EnterStayExitReachBothSidesWithTheOtherCollider) {
  GameObject* zone = body("Zone", {0, 0, 0}, true);
  GameObject* ball = body("Ball", {100, 0, 0}, false);
  auto* zoneEars = zone->AddComponent<Listener>();
  auto* ballEars = ball->AddComponent<Listener>();

  fixedStep();
  EXPECT_TRUE(zoneEars->heard.empty());
  ball->transform().localPosition = {5, 5, 0};
  // The four steps from here give Enter, Stay, Exit and nothing: the first finds the overlap, the
  // second finds it still there, the third finds the ball gone, and the fourth has no pair left to
  // report.
  fixedStep();
  fixedStep();
  ball->transform().localPosition = {50, 0, 0};
  fixedStep();
  fixedStep();
  EXPECT_EQ(zoneEars->heard, (std::vector<std::string>{"Enter Ball", "Stay Ball", "Exit Ball"}));
  EXPECT_EQ(ballEars->heard, (std::vector<std::string>{"Enter Zone", "Stay Zone", "Exit Zone"}));
}

TEST_F(TriggerTest, SolidBodiesAloneDoNotTrigger) {
  GameObject* a = body("A", {0, 0, 0}, false);
  // One unit apart, the boxes overlap, so the silence comes from both being solid and not from
  // distance.
  body("B", {1, 0, 0}, false);
  auto* ears = a->AddComponent<Listener>();
  fixedStep();
  EXPECT_TRUE(ears->heard.empty());
}

TEST_F(TriggerTest, OneCheckPerFixedStepAndNoneForFramesWithoutOne) {
  GameObject* zone = body("Zone", {0, 0, 0}, true);
  body("Ball", {0, 0, 0}, false);
  body("Other", {300, 0, 0}, false);  // a third collider's FixedUpdate must not check again
  auto* ears = zone->AddComponent<Listener>();
  eng->Step(0.01);  // no fixed step yet
  EXPECT_TRUE(ears->heard.empty());
  // The 0.01 s left over from the last frame plus 0.03 s makes 0.04 s, two steps of 0.02 s. The
  // first gives Enter and the second Stay; an extra check per collider would add more Stays.
  eng->Step(0.03);  // two fixed steps in one frame
  EXPECT_EQ(ears->heard, (std::vector<std::string>{"Enter Ball", "Stay Ball"}));
}

TEST_F(TriggerTest, DisabledColliderLeavesSilentlyAndListenerErrorsAreContained) {
  GameObject* zone = body("Zone", {0, 0, 0}, true);
  GameObject* ball = body("Ball", {0, 0, 0}, false);
  body("Coin", {2, 0, 0}, false);
  auto* ears = zone->AddComponent<Listener>();
  ears->throwOnEnter = true;
  LogCapture log;
  fixedStep();
  EXPECT_EQ(ears->heard, (std::vector<std::string>{"Enter Ball", "Enter Coin"})) << "a failing listener stops nothing";
  EXPECT_TRUE(log.Contains("listener failed"));

  ears->heard.clear();
  // Disabling drops the pair without an Exit, so the next step reports only the coin.
  ball->GetComponent<Collider>()->SetEnabled(false);
  fixedStep();
  EXPECT_EQ(ears->heard, std::vector<std::string>{"Stay Coin"});
  ears->heard.clear();
  ball->GetComponent<Collider>()->SetEnabled(true);
  ears->throwOnEnter = false;
  fixedStep();
  // The coin's pair lasted through the step before and gets a Stay. The ball's was dropped, so it
  // starts over with Enter, listed after the Stay.
  EXPECT_EQ(ears->heard, (std::vector<std::string>{"Stay Coin", "Enter Ball"})) << "back in, it enters anew";
}

}  // namespace
