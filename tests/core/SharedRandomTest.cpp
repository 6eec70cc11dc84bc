/*
 * Checks the game's random generator, first on its own with fixed seeds and then as the single
 * instance held by the data service. Draws take an inclusive lower and an exclusive upper bound,
 * and the draw function from AsDraw advances the generator it came from.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <stdexcept>

#include "core/MM.h"
#include "core/ServiceFixture.h"
#include "core/SharedRandom.h"
#include "core/IDataManager.h"

namespace {

using tolvex::SharedRandom;

TEST(SharedRandom, DrawsStayBelowTheExclusiveBound) {
  SharedRandom random(12345);
  struct Range {
    int32_t min, maxExclusive;
  };
  // The last range holds just INT_MAX - 2 and INT_MAX - 1, so it catches arithmetic that steps
  // past the top of the type.
  for (const Range r : {Range{0, 1}, Range{0, 3}, Range{-5, 5}, Range{10, 12}, Range{INT_MAX - 2, INT_MAX}}) {
    std::set<int32_t> seen;
    for (int i = 0; i < 400; ++i) {
      const int32_t v = random.Next(r.min, r.maxExclusive);
      ASSERT_GE(v, r.min);
      ASSERT_LT(v, r.maxExclusive);
      seen.insert(v);
    }
    EXPECT_EQ(static_cast<int64_t>(seen.size()), int64_t{r.maxExclusive} - r.min) << "every value comes up";
  }
  for (int i = 0; i < 400; ++i) {
    const int32_t v = random.Next(4);
    ASSERT_TRUE(v >= 0 && v < 4) << v;
    // The width of this range is 4294967295, too large for int32_t, so the span has to be computed
    // in a wider type.
    const int32_t wide = random.Next(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
}

TEST(SharedRandom, EmptyAndReversedRanges) {
  SharedRandom random(7);
  EXPECT_EQ(random.Next(0), 0);
  EXPECT_EQ(random.Next(9, 9), 9);
  EXPECT_EQ(random.AsDraw()(-3, -3), -3);
  EXPECT_THROW(random.Next(-1), std::invalid_argument);
  EXPECT_THROW(random.Next(5, 4), std::invalid_argument);
}

TEST(SharedRandom, DrawSharesTheGeneratorsSequence) {
  SharedRandom a(99), b(99);
  const tolvex::RandomDraw draw = b.AsDraw();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Next(0, 1000), draw(0, 1000));
  // After twenty draws by different routes both generators must still be in step; a draw working
  // on a copy would leave b behind.
  EXPECT_EQ(a.Next(50), b.Next(50)) << "the draw advanced the generator itself";
}

class SharedRandomServiceTest : public coretest::ServiceTest {};

TEST_F(SharedRandomServiceTest, OneGeneratorForTheWholeRun) {
  SharedRandom& random = tolvex::MM::DataManager().Random();
  client().InitServices();
  EXPECT_EQ(&tolvex::MM::DataManager().Random(), &random) << "made at construction and kept through Init";
  std::mt19937& engine = random;  // the standard distributions draw from it as well
  EXPECT_LT(std::uniform_int_distribution<int>(0, 9)(engine), 10);
}

}  // namespace
