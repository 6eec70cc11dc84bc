/*
 * Checks how an account's cash history becomes graph points and which colour the closing bubble
 * takes. Points spreads the entries evenly from 0 to 1 and turns each into a limited height,
 * StateIndex sorts a height into one of three states, and EndText colours the final value against
 * a starting sum.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "wheel/AccountGraph.h"

namespace {

using tolvex::AccountGraph;

std::vector<float> heights(const std::vector<int64_t>& history) {
  std::vector<float> ys;
  for (const auto& point : AccountGraph::Points(history)) ys.push_back(point.y);
  return ys;
}

TEST(AccountGraphTest, PointsForNoneOneAndManyEntries) {
  const auto none = AccountGraph::Points({});
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].x, 0.0f);
  EXPECT_EQ(none[0].y, 0.0f);

  const auto one = AccountGraph::Points({5000});
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].x, 0.0f);
  EXPECT_EQ(one[0].y, 0.0f);

  // A rise of half, a doubling (limited to the top), a fall to a tenth (limited to the bottom).
  const auto many = AccountGraph::Points({1000, 1500, 3000, 100, 1000});
  ASSERT_EQ(many.size(), 5u);
  for (std::size_t i = 0; i < many.size(); ++i) EXPECT_FLOAT_EQ(many[i].x, 0.25f * static_cast<float>(i));
  EXPECT_FLOAT_EQ(many[1].y, 0.4f);
  EXPECT_FLOAT_EQ(many[2].y, 1.0f);
  EXPECT_FLOAT_EQ(many[3].y, AccountGraph::MinY);
  EXPECT_FLOAT_EQ(many[4].y, 0.0f);
  EXPECT_EQ(AccountGraph::StateIndex(many[2].y), 2);
  EXPECT_EQ(AccountGraph::StateIndex(many[3].y), 0);
  EXPECT_EQ(AccountGraph::StateIndex(0.533f), 1);
}

TEST(AccountGraphTest, AHistoryFromAnEmptyAccountStaysFinite) {
  for (const float y : heights({0, 0, 2500, 0})) EXPECT_TRUE(std::isfinite(y));
  // A first entry of zero offers nothing to divide by, so an equal value gives 0 and a gain goes
  // to the top.
  EXPECT_EQ(heights({0, 0, 2500, 0}), (std::vector<float>{0.0f, 0.0f, 1.0f, 0.0f}));
  EXPECT_EQ(AccountGraph::Height(-5.0f, 0.0f), AccountGraph::MinY);
}

TEST(AccountGraphTest, TheEndBubbleIsColouredByTheLevelsStartingCash) {
  // 5600 is 12% above 5000 and turns green, 4400 is 12% below and turns red, while 5500, exactly
  // 10% above, stays white.
  EXPECT_EQ(AccountGraph::EndText(5600, 5000), "CURRENT\nACCOUNT\nVALUE\n<color=#00FF00FF>$5, 600</color>");
  EXPECT_EQ(AccountGraph::EndText(4400, 5000), "CURRENT\nACCOUNT\nVALUE\n<color=red>$4, 400</color>");
  EXPECT_EQ(AccountGraph::EndText(5500, 5000), "CURRENT\nACCOUNT\nVALUE\n<color=white>$5, 500</color>");
  EXPECT_EQ(AccountGraph::StartText(5000), "START\n $5, 000");
}

}  // namespace
