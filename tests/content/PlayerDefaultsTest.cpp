/*
 * Pins the starting values of a player, the rules for names and the list of bot nicknames. Only
 * the nicknames need PlayerDefaults::Load(); the rest is compared on a default-constructed object.
 * Sizes and types are checked along with the values, because a changed width or an extra entry
 * would otherwise slip through.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "Utf8.h"
#include "content/PlayerDefaults.h"

using engine::TimeSpan;
using tolvex::PlayerDefaults;
using tolvex::testing::CodePoints;

TEST(PlayerDefaults, DeprecatedCharactersInTheirOrder) {
  const PlayerDefaults d;
  // U+2600 and U+262D are the ☀ and ☭ that the record text uses between fields and list entries.
  // Left inside a value, they could not be told from real separators.
  const std::u32string expected = U"+=*/|\\$;:{}[],"
                                  U"\u2600\u262D\u2622\u2764\u2602\u262F\u265E\u266B\u260E\u07F7"
                                  U"\u256B\u2569\u252C\u253C\u25B2\u25BC\u25BA";
  // 14 ASCII characters and 17 symbols. The fatal check makes sure the expected list itself is
  // complete before it is compared.
  ASSERT_EQ(expected.size(), 31u);
  EXPECT_EQ(CodePoints(d.deprecatedChars), expected);
}

TEST(PlayerDefaults, NamePatternsNeedOneAsciiLetterOrDigit) {
  const PlayerDefaults d;
  // Both patterns describe a single character and are searched for, not matched against the whole
  // name, so one fitting character anywhere is enough.
  const std::regex first(d.allowedNamesChars), second(d.allowedAdditionalNamesChars);
  EXPECT_EQ(d.allowedNamesChars, "[a-zA-Z0-9 _-]");
  EXPECT_EQ(d.allowedAdditionalNamesChars, "[a-zA-Z0-9]");
  // A name must satisfy both patterns. "_ -" meets the first but not the second. Names are given
  // as UTF-8 bytes; the added ASCII letter is an x because a letter from a to f would be read as
  // part of the hex escape before it.
  const struct {
    const char* name;
    bool passes;
  } cases[] = {
      {"\xD0\x96\xD0\xBE\xD1\x80\xD0\xB0", false},   // Cyrillic letters only
      {"\xD0\x96\xD0\xBE\xD1\x80\xD0\xB0x", true},   // ... plus one ASCII letter, anywhere
      {"_ -", false},                                // allowed characters, but no letter or digit
      {"!!7!!", true},
  };
  for (const auto& c : cases) {
    const std::string name = c.name;
    EXPECT_EQ(std::regex_search(name, first) && std::regex_search(name, second), c.passes) << name;
  }
}

TEST(PlayerDefaults, BotNicknamesHaveTheirCountsAndForm) {
  const PlayerDefaults d = PlayerDefaults::Load();
  // The numbers belong together: 3'352 different names, 94 of them listed twice, make 3'446
  // entries.
  ASSERT_EQ(d.botNames.size(), 3'446u);
  std::map<std::string, int> counts;
  for (const std::string& name : d.botNames) ++counts[name];
  EXPECT_EQ(counts.size(), 3'352u);
  int twice = 0, underscores = 0, brackets = 0, upper = 0, lower = 0;
  for (const auto& [name, count] : counts) {
    EXPECT_LE(count, 2) << name;
    twice += count == 2;
    EXPECT_GE(name.size(), 2u) << name;
    EXPECT_LE(name.size(), 21u) << name;
    for (char c : name) {
      const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
      EXPECT_TRUE(plain || c == '_' || c == '[' || c == ']') << name;
    }
    // Multiplied by count, this adds up list entries, so a repeated name would weigh double. The
    // upper and lower tallies count different names instead.
    underscores += count * (name.find('_') != std::string::npos);
    brackets += count * (name.find_first_of("[]") != std::string::npos);
    upper += name.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos;
    lower += name.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos;
  }
  EXPECT_EQ(twice, 94);
  EXPECT_EQ(underscores, 1);
  EXPECT_EQ(brackets, 1);
  EXPECT_GT(upper, 0);
  EXPECT_GT(lower, 0);
}

TEST(PlayerDefaults, MoviesLabelsAndStartingValues) {
  const PlayerDefaults d;
  EXPECT_EQ(d.videos, (std::array<std::string, 4>{"earn_tolvex_tutorial.mp4", "my_Stocks_tolvex_tutorial1.mp4",
                                                   "net_worth_tolvex_tutorial.mp4", "ifc_tolvex_tut.mp4"}));
  // Texts are compared exactly, including the space in "$ .99", and their position is part of the
  // data.
  EXPECT_EQ(d.purchasesDefaultPricesTexts,
            (std::array<std::string, 6>{"$ .99", "$4.99", "$9.99", "$19.99", "$99.99", "$1.99"}));

  // Plain value comparisons would still pass after a change of integer width, so the types are
  // fixed at compile time.
  static_assert(std::is_same_v<decltype(PlayerDefaults::defaultFC), uint64_t>);
  static_assert(std::is_same_v<decltype(PlayerDefaults::defaultContestSpins), uint32_t>);
  static_assert(std::is_same_v<decltype(PlayerDefaults::maxVials), uint32_t>);
  EXPECT_EQ(d.defaultFC, 25u);
  EXPECT_EQ(d.defaultTolvexCash, 2'000u);
  EXPECT_EQ(d.defaultContestCash, 100'000u);
  EXPECT_EQ(d.addEachDayContestCash, 10'000u);
  EXPECT_EQ(d.defaultContestSpins, 5u);
  EXPECT_EQ(d.maxVials, 10u);
  EXPECT_EQ(d.vialRefilTimeSpan, TimeSpan(0, 3, 0));
  EXPECT_EQ(d.vialADTimeSpan, TimeSpan(1, 0, 0));
  // Three days: 3 * 24 * 60 * 60 * 1'000 = 259'200'000 milliseconds.
  EXPECT_EQ(d.RePermissionPopUpMilliseconds, 259'200'000);
  EXPECT_EQ(d.beltPTS, (std::array<int32_t, 3>{7, 5, 2}));
}
