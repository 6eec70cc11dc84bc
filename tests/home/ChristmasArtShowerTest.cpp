/*
 * Checks the date window in which a seasonal decoration shows its image. The rule itself is tested
 * with plain dates and no engine; the fixture then loads a one-object scene under a chosen local
 * time and reads whether the image came out enabled.
 */
#include "home/ChristmasArtShower.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "game/GameRegistration.h"

namespace {

using engine::DateTime;
using tolvex::ChristmasArtShower;

class ChristmasArtShowerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tolvex::RegisterGameComponents();
    engine::EngineOptions options;
    // No asset folder is needed, as the scene comes from the text below.
    options.assetsDirectory = "/nonexistent";
    eng = std::make_unique<engine::Engine>(options);
    eng->Scenes().AddScene("Hat", "objects:\n  - name: Hat\n    components: [Image, ChristmasArtShower]\n");
  }
  // The decoration's image as it comes out when the scene is made at local time `now`.
  bool shownAt(DateTime now) {
    // The clock has to be set before the load, since the component decides when it is made.
    eng->GetVirtualClock()->SetLocalNow(now);
    eng->LoadFirstScene("Hat");
    return engine::GameObject::Find("Hat")->GetComponent<engine::Image>()->Enabled();
  }
  std::unique_ptr<engine::Engine> eng;
};

TEST(ChristmasSeason, BothEndsBelongToTheSeason) {
  struct Case {
    DateTime now;
    bool season;
  };
  // Both limits are inclusive moments, not whole days: 31 December counts at 00:00:00 and is
  // already out one second later. The 2028 row shows that the season is not tied to one year.
  const Case cases[] = {
      {DateTime(2026, 11, 9, 23, 59), false},    {DateTime(2026, 11, 10, 0, 0), true},
      {DateTime(2026, 12, 30, 23, 59), true},    {DateTime(2026, 12, 31, 0, 0), true},
      {DateTime(2026, 12, 31, 0, 0, 1), false},  {DateTime(2027, 1, 1, 0, 0), false},
      {DateTime(2026, 6, 15, 12, 0), false},     {DateTime(2028, 11, 20, 8, 0), true},
  };
  for (const Case& c : cases) EXPECT_EQ(ChristmasArtShower::IsSeason(c.now), c.season) << c.now.ToString();
}

TEST_F(ChristmasArtShowerTest, TheImageFollowsTheDevicesLocalTimeWhenMade) {
  EXPECT_TRUE(shownAt(DateTime(2026, 11, 10, 0, 0)));
}

TEST_F(ChristmasArtShowerTest, OffOutsideTheSeasonAndTheDatesAreOfTheCurrentYear) {
  EXPECT_FALSE(shownAt(DateTime(2027, 12, 31, 0, 1)));
  // These dates take their year from the clock, which the shownAt call above left in 2027, so that
  // call must come first.
  EXPECT_EQ(ChristmasArtShower::StartChrismasArtShowingDate(), DateTime(2027, 11, 10));
  EXPECT_EQ(ChristmasArtShower::EndChrismasArtShowingDate(), DateTime(2027, 12, 31));
}

}  // namespace
