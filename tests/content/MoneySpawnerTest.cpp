/*
 * Plays the flight of banknotes from a cash counter to a stock tile, frame by frame, on a small
 * scene. SpawnMoney starts a flight, the frames then launch and move the bills, and the tests read
 * the launch counter and the objects under the canvas. Timing and positions depend on the step
 * length, so each test picks its frames deliberately.
 */
#include "content/MoneySpawner.h"

#include <gtest/gtest.h>

#include <vector>

#include "SpriteFixture.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"

namespace {

using tolvex::MoneySpawner;

// A cash counter on the left and a stock tile far to the right and up; the callers' values.
class MoneySpawnerTest : public contenttest::SpriteSceneTest {
 protected:
  void SetUp() override {
    SpriteSceneTest::SetUp();
    loadSpriteScene("      - {name: Text_Cash, position: [-300, 0]}\n"
                    "      - {name: Panel_Stock, position: [300, 400]}\n");
    // The counter is static and outlives a test. Set to zero here, it makes made() the number of
    // bills launched by the current test.
    MoneySpawner::SetNextId(0);
  }
  static engine::GameObject& at(const char* path) { return *engine::GameObject::Find(path); }
  void fly(uint64_t count) {
    MoneySpawner::SpawnMoney(at("Canvas/Text_Cash"), at("Canvas/Panel_Stock"), count, 0.15f, 15.0f, true);
  }
  // The bills under the canvas, in the order they were made.
  static std::vector<engine::GameObject*> bills() {
    // Bills are recognised by the template's name. Those already marked as destroyed are left out.
    std::vector<engine::GameObject*> out;
    for (const auto& child : engine::GameObject::Find("Canvas")->Children())
      if (child->Name() == "DollarTemplate" && !child->IsDestroyed()) out.push_back(child.get());
    return out;
  }
  static int made() { return MoneySpawner::NextId(); }
  // Frames of 1/200 s until the game time reaches `seconds` since the start.
  void until(double seconds) {
    while (engine::Time::GameTime() + 1e-9 < seconds) frame(0.005);
  }
};

TEST_F(MoneySpawnerTest, LaunchScheduleAndTheCapOf58) {
  // The checked times fit bill i, counted from 0, leaving at i * (0.15 - 0.0025 * i) seconds. Bill
  // 1 gives 0.1475, and bills 3 and 57 both give 0.4275. The latest is bill 30 at 2.25 s, so all
  // 58 are out by 2.3 s, though not in the order of their numbers.
  fly(1'000'000'000);
  frame(0.005);
  EXPECT_EQ(made(), 1) << "the first bill leaves at once";
  until(0.145);
  EXPECT_EQ(made(), 1);
  until(0.15);
  EXPECT_EQ(made(), 2) << "the second after 0.1475 s";
  until(0.42);
  EXPECT_EQ(made(), 3);
  until(0.435);
  EXPECT_EQ(made(), 5) << "bills 3 and 57 leave together at 0.4275 s";
  until(2.3);
  EXPECT_EQ(made(), 58);
  until(4.0);
  EXPECT_EQ(made(), 58) << "never more than 58";
}

TEST_F(MoneySpawnerTest, NothingForZeroAndOneGlowingBillForOne) {
  // A count of zero is tried first, so the single bill counted later can only come from the second
  // call.
  fly(0);
  until(1.0);
  EXPECT_EQ(made(), 0);
  fly(1);
  frame();
  ASSERT_EQ(bills().size(), 1u);
  EXPECT_TRUE(bills()[0]->FindChild("GlowParticle")->ActiveSelf());
  EXPECT_TRUE(bills()[0]->FindChild("GlowParticle")->GetComponent<engine::ParticleSystem>()->IsPlaying());
}

TEST_F(MoneySpawnerTest, BillsHeadForTheEndAndOnlyTheFirstOutlivesItsArrivalByFiveSeconds) {
  fly(3);
  frame(1.0 / 60);
  engine::GameObject* first = bills().at(0);
  EXPECT_EQ(first->transform().Position(), engine::Vector3(-300, 0, 0));
  EXPECT_EQ(first->transform().localScale, engine::Vector3(0.85f, 0.85f, 1));
  frame(1.0 / 60);  // one step: a quarter of the way at speed 15
  EXPECT_NEAR(first->transform().Position().x, -150, 0.01);
  EXPECT_NEAR(first->transform().Position().y, 100, 0.01);
  // The factor is 15 / 60 = 0.25. The expected scale fits a quarter of the way from 0.85 towards
  // 0.5: 0.85 - 0.25 * 0.35 = 0.7625.
  EXPECT_NEAR(first->transform().localScale.x, 0.7625f, 1e-4);
  EXPECT_NEAR(first->FindChild("DollarImage")->GetComponent<engine::Image>()->GetColor().a, 0.95f, 1e-4);

  engine::GameObject* image = first->FindChild("DollarImage");
  while (image->ActiveSelf() && engine::Time::GameTime() < 5) frame(1.0 / 60);
  ASSERT_FALSE(image->ActiveSelf()) << "the first bill arrived and hid its note";
  const double arrived = engine::Time::GameTime();
  EXPECT_NEAR(engine::Vector3::Distance(first->transform().Position(), engine::Vector3(300, 400, 0)), 0, 0.01);
  EXPECT_TRUE(first->FindChild("GlowParticle")->ActiveSelf());
  // A raw pointer could not tell that the bill is gone, while this reference turns false once the
  // object is destroyed.
  const engine::Ref<engine::GameObject> firstBill(first);
  while (engine::Time::GameTime() < arrived + 4.9) frame(1.0 / 60);
  EXPECT_TRUE(firstBill) << "its glow stays";
  EXPECT_EQ(bills().size(), 1u) << "the others vanished on arrival";
  while (engine::Time::GameTime() < arrived + 5.1) frame(1.0 / 60);
  EXPECT_FALSE(firstBill);
  EXPECT_TRUE(bills().empty());
}

TEST_F(MoneySpawnerTest, ADestroyedTargetEndsTheFlightQuietly) {
  fly(58);
  until(1.0);
  const int before = made();
  // The target has to vanish in mid-flight, with some bills launched and others still waiting, or
  // one half of the test would check nothing.
  ASSERT_GT(before, 1);
  ASSERT_LT(before, 58);
  engine::Object::Destroy(&at("Canvas/Panel_Stock"));
  frame();
  const std::vector<engine::GameObject*> left = bills();
  std::vector<engine::Vector3> where;
  for (engine::GameObject* bill : left) where.push_back(bill->transform().Position());
  until(4.0);
  EXPECT_EQ(made(), before) << "no bill leaves for a target that is gone";
  const std::vector<engine::GameObject*> later = bills();
  // Bills already in the air are neither removed nor moved on: the same objects stay where they
  // were.
  ASSERT_EQ(later, left);
  for (std::size_t i = 0; i < later.size(); ++i) EXPECT_EQ(later[i]->transform().Position(), where[i]) << i;
}

}  // namespace
