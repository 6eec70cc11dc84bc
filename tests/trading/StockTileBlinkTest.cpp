/*
 * Checks when a price move makes a tile's border blink and how long the blink lasts. The fixture
 * steps the engine in 10 ms frames and logs the moments at which the border goes out and comes
 * back, so the tests compare times and counts and not the blink's inner state. A test that
 * measures times resets the shared clock and logs before it gives the next price.
 */
#include "trading/StockTileBlink.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MarketFixture.h"
#include "engine/GameObject.h"

namespace tradingtest {
namespace {

using tolvex::StockTileBlink;
using Move = tolvex::StockTileBlink::Move;

class StockTileBlinkTest : public MarketTest {
 protected:
  void SetUp() override {
    MarketTest::SetUp();
    loadScene("BlinkTest", "objects:\n  - name: Tile\n    children:\n      - name: Image_Border\n");
    startOffline();
    border = engine::GameObject::Find("Tile")->FindChild("Image_Border");
    blink = std::make_shared<StockTileBlink>(border, 4);
    blink->SetPrice(10.0f);
  }
  void TearDown() override {
    blink->Stop();
    blink.reset();
    MarketTest::TearDown();
  }
  // Runs 10 ms frames for `seconds`, noting when the border went out and came back.
  void run(double seconds) {
    // The small margin keeps rounding in the summed steps from adding one frame too many.
    for (double t = 0; t < seconds - 1e-9; t += 0.01) {
      const bool before = border->ActiveSelf();
      frame(0.01);
      clock += 0.01;
      if (before && !border->ActiveSelf()) hiddenAt.push_back(clock);
      if (!before && border->ActiveSelf()) shownAt.push_back(clock);
    }
  }

  engine::GameObject* border = nullptr;
  std::shared_ptr<StockTileBlink> blink;
  double clock = 0;
  std::vector<double> hiddenAt, shownAt;
};

TEST_F(StockTileBlinkTest, MovesAddUpToACentAndThenBlinkOnceFromTheNewPrice) {
  struct Step {
    float price;
    Move move;
    float measuredFrom;
  };
  // A small move leaves the base alone: 10.008 is still measured from 10.0, so 10.012 is a rise of
  // 0.012 and becomes the new base. From there 10.016 is only 0.004 away, while 10.0 is a fall of
  // 0.012.
  const std::vector<Step> steps = {
      {10.004f, Move::Small, 10.0f}, {10.008f, Move::Small, 10.0f}, {10.012f, Move::Rose, 10.012f},
      {10.016f, Move::Small, 10.012f}, {10.0f, Move::Fell, 10.0f},  {10.0f, Move::Small, 10.0f},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.price);
    EXPECT_EQ(blink->OnPrice(step.price), step.move);
    EXPECT_FLOAT_EQ(blink->OldPrice(), step.measuredFrom);
    // Long enough for a blink to end before the next price, so that the two real moves leave two
    // separate entries in each log.
    run(1.2);
  }
  ASSERT_EQ(hiddenAt.size(), 2u) << "one blink for each move of a cent";
  ASSERT_EQ(shownAt.size(), 2u);
  EXPECT_TRUE(border->ActiveSelf());
}

TEST_F(StockTileBlinkTest, BorderHidesAfterARandomDelayForFourTenthsOfASecond) {
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    hiddenAt.clear();
    shownAt.clear();
    clock = 0;
    blink->OnPrice(blink->OldPrice() + 1.0f);
    run(1.5);
    ASSERT_EQ(hiddenAt.size(), 1u);
    ASSERT_EQ(shownAt.size(), 1u);
    EXPECT_GE(hiddenAt[0], StockTileBlink::MinDelay - 1e-6);
    // The extra 0.011 allows for one frame, since a change is only noticed at the end of a 10 ms
    // step.
    EXPECT_LE(hiddenAt[0], StockTileBlink::MaxDelay + 0.011);
    EXPECT_NEAR(shownAt[0] - hiddenAt[0], StockTileBlink::HiddenSeconds, 0.011);
  }
}

TEST_F(StockTileBlinkTest, StopCancelsBothStepsAndAGoneBorderIsLeftAlone) {
  blink->OnPrice(11.0f);
  blink->Stop();
  run(1.2);
  EXPECT_TRUE(hiddenAt.empty());

  clock = 0;
  blink->OnPrice(12.0f);
  while (hiddenAt.empty() && clock < 1.0) run(0.01);
  ASSERT_EQ(hiddenAt.size(), 1u);
  blink->Stop();  // stopped while hidden: the border stays out until the tile's next refresh shows it
  run(1.0);
  EXPECT_TRUE(shownAt.empty());

  border->SetActive(true);
  blink->OnPrice(13.0f);
  engine::Object::Destroy(border);
  border = nullptr;
  // Frames are stepped directly because run reads the border, which is null by now.
  for (int i = 0; i < 120; ++i) frame(0.01);  // the pending steps find no border
}

}  // namespace
}  // namespace tradingtest
