/*
 * Checks the fixed data behind the stock market: the news texts read from the content files, the
 * price and time limits, and the order of the stock symbols. The news test needs
 * MarketTables::Load(), while the limits and symbols are already there in a default-constructed
 * table.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/MarketTables.h"

using engine::TimeSpan;
using tolvex::MarketTables;

namespace {

void expectNewsTexts(const std::vector<std::string>& texts, size_t count, size_t shortest, size_t longest,
                     const char* list) {
  SCOPED_TRACE(list);
  ASSERT_EQ(texts.size(), count);
  // A set drops repeats, so it is smaller than the list as soon as two texts are equal.
  EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), count) << "texts repeat";
  for (const std::string& text : texts) {
    EXPECT_GE(text.size(), shortest) << text;
    EXPECT_LE(text.size(), longest) << text;
    for (char c : text) {
      // Only printable ASCII passes. A byte of 0x80 or more fails whether char is signed, where it
      // is negative, or unsigned, where it exceeds 0x7F, so size() here equals the number of
      // characters.
      EXPECT_TRUE(c >= 0x20 && c < 0x7F) << text;
      EXPECT_FALSE(c >= 'a' && c <= 'z') << text;
    }
  }
}

}  // namespace

TEST(MarketTables, NewsTextsMeetTheirCountsLengthsAndCase) {
  const MarketTables t = MarketTables::Load();
  expectNewsTexts(t.goodNewsHeadLine, 30, 13, 35, "good headlines");
  expectNewsTexts(t.goodNewsStory, 30, 39, 121, "good stories");
  expectNewsTexts(t.badNewsHeadLine, 33, 8, 34, "bad headlines");
  expectNewsTexts(t.badNewsStory, 33, 34, 149, "bad stories");
  // The highest textID of each kind has a headline and a story.
  EXPECT_FALSE(t.goodNewsHeadLine.at(29).empty());
  EXPECT_FALSE(t.goodNewsStory.at(29).empty());
  EXPECT_FALSE(t.badNewsHeadLine.at(32).empty());
  EXPECT_FALSE(t.badNewsStory.at(32).empty());
}

TEST(MarketTables, StockLimitsAndRealStockOrder) {
  const MarketTables t;
  EXPECT_EQ(t.minStockPrice, 5);
  EXPECT_EQ(t.maxStockPrice, 270);
  EXPECT_EQ(t.minStockMinutes, 5);
  EXPECT_EQ(t.maxStockMinutes, 20);
  EXPECT_EQ(t.minStockPercents, 3);
  EXPECT_EQ(t.maxStockPercents, 15);
  EXPECT_EQ(t.stockStep, TimeSpan(0, 0, 1));
  EXPECT_EQ(t.newsCooldown, TimeSpan(1, 0, 0));
  // The value below is above the 32-bit limit of about 4.29 billion, so a narrower type would cut
  // it off. The type is checked at compile time.
  static_assert(std::is_same_v<decltype(MarketTables::haltedTradingValue), uint64_t>);
  EXPECT_EQ(t.haltedTradingValue, 100'000'000'000ULL);

  const std::array<std::string, 30> symbols = {"mmm", "axp", "aapl", "ba",  "cat", "cvx", "csco", "ko",
                                               "dis", "dow", "xom",  "ge",  "gs",  "hd",  "ibm",  "intc",
                                               "jnj", "jpm", "mcd",  "mrk", "msft", "nke", "pfe", "pg",
                                               "trv", "utx", "unh",  "vz",  "v",   "wmt"};
  // Position matters, and the order is not alphabetical: "mmm" leads and "vz" stands before "v".
  // Sorting the list would move symbols to other indexes.
  EXPECT_EQ(t.tradeKey, symbols);
  EXPECT_EQ(t.tradeKey[28], "v");
  EXPECT_EQ(t.tradeKey[9], "dow");
}
