#include "core/Blicker.h"

#include <gtest/gtest.h>

#include <string>

#include "EffectFixture.h"

namespace {

using engine::Vector2;

class BlickerTest : public coretest::EffectTest {
 protected:
  // A stripe 100 units wide under a panel that also holds the text that flips.
  void stripe(const std::string& settings) {
    load("objects:\n  - name: Panel\n    children:\n"
         "      - name: Label\n        components: [Text]\n"
         "      - name: Stripe\n        size: [100, 20]\n        components:\n"
         "          - {type: Blicker" + settings + "}\n");
  }
  static Vector2 position() { return at("Panel/Stripe")->transform().anchoredPosition; }
};

TEST_F(BlickerTest, RightToLeftSweepStartsTwoWidthsOutAndJumpsBackPastOneWidth) {
  stripe("");
  EXPECT_EQ(position(), Vector2(200, 200));
  for (int i = 1; i <= 6; ++i) {
    frame(0.1);  // 50 units a frame on each axis
    EXPECT_FLOAT_EQ(position().x, 200 - 50.0f * i);
    EXPECT_FLOAT_EQ(position().y, 200 - 50.0f * i);
  }
  frame(0.1);
  EXPECT_EQ(position(), Vector2(200, 200)) << "at x = -100 the sweep starts again";
}

TEST_F(BlickerTest, LeftToRightSweepIsSlowerAndStartsOnTheLeft) {
  stripe(", rightToLeft: false, wait: 3");
  EXPECT_EQ(position(), Vector2(300, 300));
  frame(0.1);
  EXPECT_EQ(position(), Vector2(-300, 300)) << "past one width on the right it jumps to the left";
  frame(0.1);
  EXPECT_FLOAT_EQ(position().x, -280);
  EXPECT_FLOAT_EQ(position().y, 280);
}

// The text flattens by 0.05 a frame while the stripe is outside the middle third and rises again
// inside it; a scale outside 0 to 1 is left alone.
TEST_F(BlickerTest, TextFlipsFlatOutsideTheMiddleThirdAndBackInside) {
  stripe(", text: ../Label");
  engine::Vector3& scale = at("Panel/Label")->transform().localScale;
  frame(0.01);  // 5 units a frame: outside the middle third until x = 35
  EXPECT_FLOAT_EQ(scale.y, 0.95f);
  frames(21, 0.01);
  EXPECT_EQ(scale, engine::Vector3(1, 0, 1));
  frames(11, 0.01);  // x = 35
  EXPECT_EQ(scale.y, 0);
  frame(0.01);  // x = 30
  EXPECT_FLOAT_EQ(scale.y, 0.05f);
  frame(0.01);
  EXPECT_FLOAT_EQ(scale.y, 0.1f);

  scale.y = 2;
  frame(0.01);
  EXPECT_EQ(scale.y, 2);
}

}  // namespace
