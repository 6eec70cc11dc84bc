/*
 * Builds a board with palette images and balls, calls ChangeBallsColors once and reads back what
 * each ball shows. The palette size decides what can be checked: one image makes the result
 * certain, three need a seeded draw over many balls, and none must leave the balls as they were.
 */
#include "core/ChangeColorComponent.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EffectFixture.h"
#include "engine/platform/PlatformRandom.h"
#include "engine/ui/Image.h"

namespace {

class ChangeColorComponentTest : public coretest::EffectTest {
 protected:
  // A palette of the named entries (sprite name, colour [r, 0, 0]) and `balls` balls.
  void scene(const std::string& palette, const std::string& colors, int balls) {
    // `colors` is a YAML list naming the children in `palette`. The component refers to palette
    // and balls by child name, so both lists must match the children appended below; 3 balls give
    // "Ball0, Ball1, Ball2".
    std::string yaml = "objects:\n  - name: Board\n    components:\n      - {type: ChangeColorComponent, colors: " +
                       colors + ", balls: [";
    for (int i = 0; i < balls; ++i) yaml += (i ? ", " : "") + std::string("Ball") + std::to_string(i);
    yaml += "]}\n    children:\n" + palette;
    for (int i = 0; i < balls; ++i)
      yaml += "      - name: Ball" + std::to_string(i) + "\n        components: [{type: Image, sprite: ball}]\n";
    load(yaml);
  }
  static std::string entry(const std::string& name, float red) {
    // The object and its sprite share one name, so a shown sprite tells which palette entry it
    // came from.
    return "      - name: " + name + "\n        components: [{type: Image, sprite: " + name + ", color: [" +
           std::to_string(red) + ", 0, 0]}]\n";
  }
};

TEST_F(ChangeColorComponentTest, OnePaletteImageGivesEveryBallItsSpriteAndColour) {
  // With a single entry every draw has the same outcome, so no seed is needed.
  scene(entry("red", 1), "[red]", 3);
  get<tolvex::ChangeColorComponent>("Board")->ChangeBallsColors();
  for (int i = 0; i < 3; ++i) {
    auto* ball = get<engine::Image>("Board/Ball" + std::to_string(i));
    EXPECT_EQ(ball->Sprite(), "ball") << "the ball's own sprite stays; the palette's shows in its place";
    EXPECT_EQ(ball->ShownSprite(), "red");
    EXPECT_EQ(ball->GetColor(), engine::Color(1, 0, 0));
  }
}

TEST_F(ChangeColorComponentTest, SpriteAndColourAreDrawnIndependently) {
  // The fixed seed makes the draws repeat, so the checks on 30 balls cannot pass on one run and
  // fail on another.
  engine::PlatformRandom::Current().Seed(7);
  scene(entry("a", 0.25f) + entry("b", 0.5f) + entry("c", 0.75f), "[a, b, c]", 30);
  get<tolvex::ChangeColorComponent>("Board")->ChangeBallsColors();
  const std::string names[] = {"a", "b", "c"};
  std::set<std::string> sprites;
  bool mixed = false;
  for (int i = 0; i < 30; ++i) {
    auto* ball = get<engine::Image>("Board/Ball" + std::to_string(i));
    sprites.insert(ball->ShownSprite());
    // Turns red back into a palette index: 0.25 gives 0, 0.5 gives 1, 0.75 gives 2. These values
    // are exact in binary, so the cast cuts nothing off.
    const int colour = static_cast<int>(ball->GetColor().r * 4) - 1;
    ASSERT_GE(colour, 0);
    ASSERT_LT(colour, 3);
    // One ball whose sprite and colour disagree is enough to show two separate draws.
    if (names[colour] != ball->ShownSprite()) mixed = true;
  }
  EXPECT_EQ(sprites, (std::set<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(mixed) << "a ball's sprite and colour may come from different palette images";
}

TEST_F(ChangeColorComponentTest, EmptyPaletteChangesNothing) {
  scene("", "[]", 2);
  get<tolvex::ChangeColorComponent>("Board")->ChangeBallsColors();
  // The ball still shows the sprite from its scene data.
  EXPECT_EQ(get<engine::Image>("Board/Ball0")->ShownSprite(), "ball");
}

}  // namespace
