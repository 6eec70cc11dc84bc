/*
 * Checks the mapping between enumerators and their names in both directions: a typed test runs
 * once for each listed enum, and a plain test pins a few known values. The typed test counts on
 * values that run from 0 without gaps.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/EnumNames.h"
#include "core/Enumerators.h"
#include "core/IDataManager.h"
#include "core/MainSettings.h"

namespace {

using namespace tolvex::Enumerators;

// Every enumeration that texts carry by name: each value's name reads back as that value, no two
// values share a name, and numbers past either end name nothing.
template <class E>
class EnumNamesRoundTrip : public ::testing::Test {};

using NamedEnums =
    ::testing::Types<ItemType, ClientStatus, ClientMod, GlobalMessageType, GlobalMessageStatus, CompanyName,
                     BonusNames, TournamentPrizeType, UIElementEnum, Scene, AnalyticEvents, MusicCode, SoundsType,
                     SoundState, SFXCode, tolvex::MainServer, tolvex::MainAdminMail, tolvex::LoadingPart>;
TYPED_TEST_SUITE(EnumNamesRoundTrip, NamedEnums);

TYPED_TEST(EnumNamesRoundTrip, EveryValueReadsBackByItsName) {
  using E = TypeParam;
  const std::size_t count = std::size(tolvex::EnumNames<E>::names);
  ASSERT_GT(count, 0u);
  std::set<std::string> seen;
  for (std::size_t i = 0; i < count; ++i) {
    // The index can stand in for the value because the numbers run 0 to count - 1.
    const E value = static_cast<E>(i);
    const auto name = tolvex::EnumName(value);
    ASSERT_TRUE(name.has_value()) << i;
    EXPECT_EQ(tolvex::EnumFromName<E>(*name), value) << *name;
    // insert() reports false when the name is already in the set, which is how a duplicate shows.
    EXPECT_TRUE(seen.insert(std::string(*name)).second) << "two values named " << *name;
  }
  EXPECT_FALSE(tolvex::EnumName(static_cast<E>(count)).has_value());
  EXPECT_FALSE(tolvex::EnumName(static_cast<E>(-1)).has_value());
  EXPECT_FALSE(tolvex::EnumFromName<E>("no such value").has_value());
}

TEST(EnumNames, NamesComeFromTheDefiningList) {
  EXPECT_EQ(tolvex::EnumName(UIElementEnum::PAGE_TRADE_WHEEL), "PAGE_TRADE_WHEEL");
  // A round trip would still pass if an entry were inserted earlier in the list; this fixed number
  // would not.
  EXPECT_EQ(static_cast<int>(UIElementEnum::PAGE_TRADE_WHEEL), 27);
  EXPECT_EQ(tolvex::EnumFromName<tolvex::LoadingPart>("SoundsLoaded"), tolvex::LoadingPart::SoundsLoaded);
  // The rule is to start at 0 and rise by one: {0, 2} has a gap and {1} starts too late.
  static_assert(tolvex::EnumNumbersRunInOrder({0, 1, 2}));
  static_assert(!tolvex::EnumNumbersRunInOrder({0, 2}));
  static_assert(!tolvex::EnumNumbersRunInOrder({1}));
}

}  // namespace
