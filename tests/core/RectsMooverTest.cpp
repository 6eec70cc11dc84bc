#include "core/RectsMoover.h"

#include <gtest/gtest.h>

#include <vector>

#include "EffectFixture.h"

namespace {

using engine::Vector2;

class RectsMooverTest : public coretest::EffectTest {
 protected:
  std::vector<engine::GameObject*> rects(int count) {
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < count; ++i) out.push_back(engine::GameObject::Create("Rect" + std::to_string(i)));
    return out;
  }
  static Vector2 at(engine::GameObject* rect) { return rect->transform().anchoredPosition; }
  // The point a rectangle heads for next.
  static int target(const tolvex::RectsMoover& moover, std::size_t i) { return moover.MovementIndexes()[i] + 1; }
};

// Unit steps, so rectangle 0 (one unit per call) reaches a point on every call but the long last
// side, which takes two.
const std::vector<Vector2> kPath = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}};

TEST_F(RectsMooverTest, EachRectangleRunsTheClosedPathAtItsOwnSpeed) {
  auto objects = rects(2);
  tolvex::RectsMoover moover(objects, kPath);
  EXPECT_EQ(at(objects[0]), Vector2(0, 0)) << "nothing moves before the first call";

  const int expectedTargets[] = {2, 3, 4, 0, 0, 1, 2};
  for (const int expected : expectedTargets) {
    moover.MoveRectsBetweenPoints();
    EXPECT_EQ(target(moover, 0), expected);
  }
  EXPECT_EQ(at(objects[0]), kPath[1]);

  tolvex::RectsMoover second(objects, kPath);
  second.MoveRectsBetweenPoints();
  EXPECT_EQ(at(objects[1]), kPath[2]) << "rectangle 1 starts on point 1 and moves two units a call";
  EXPECT_EQ(target(second, 1), 3);
}

// With no more points than rectangles the extra rectangles start on the path again from point 0,
// and every target stays a point of the path.
TEST_F(RectsMooverTest, FewerPointsThanRectanglesWrapAround) {
  auto objects = rects(3);
  const std::vector<Vector2> path = {{0, 0}, {10, 0}};
  tolvex::RectsMoover moover(objects, path);
  moover.MoveRectsBetweenPoints();
  EXPECT_EQ(at(objects[1]), Vector2(8, 0)) << "from point 1 toward point 0 by two units";
  EXPECT_EQ(at(objects[2]), Vector2(3, 0)) << "from point 0 toward point 1 by three units";
  for (int call = 0; call < 20; ++call) {
    moover.MoveRectsBetweenPoints();
    for (std::size_t i = 0; i < objects.size(); ++i) {
      EXPECT_GE(target(moover, i), 0);
      EXPECT_LT(target(moover, i), 2);
    }
  }

  tolvex::RectsMoover empty(objects, {});
  empty.MoveRectsBetweenPoints();
}

TEST_F(RectsMooverTest, MissingRectanglesAreSkippedAndTheOthersKeepMoving) {
  auto objects = rects(2);
  tolvex::RectsMoover moover(objects, kPath);
  engine::Object::Destroy(objects[1]);
  frame();
  moover.MoveRectsBetweenPoints();
  moover.MoveRectsBetweenPoints();
  EXPECT_EQ(at(objects[0]), kPath[2]) << "placed once, not again on every call";
}

}  // namespace
