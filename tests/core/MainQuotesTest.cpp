/*
 * Feeds short inline HTML and JSON fragments to Main's static quote readers and compares the text
 * they extract, without starting an engine or a scene. The HTML readers give one result for a
 * page, while the JSON readers fill a table row by row, one record to a row. Malformed input is
 * covered too, because the readers differ in how they report it: an empty optional, a placeholder
 * text or an exception.
 */
#include <gtest/gtest.h>

#include "core/Main.h"

using tolvex::Main;

TEST(MainQuotes, HtmlReaders) {
  const char* financial =
      R"(<td id="quotenav1_field_price" class="x">12.34</td>&<span class="quotenav1_field_change">(+0.56)</span>)";
  EXPECT_EQ(Main::GetSellfinancialcontent(financial), std::make_pair(std::string("12.34"), std::string("+0.56")));
  // The change marker is present but no number follows it, so the change reads "0" and the price 5
  // is still returned.
  EXPECT_EQ(Main::GetSellfinancialcontent(
                R"(<td id="quotenav1_field_price">5</td>&<i>(quotenav1_field_change unchanged)</i>)"),
            std::make_pair(std::string("5"), std::string("0")));
  EXPECT_EQ(Main::GetSellfinancialcontent("no quote here"), std::nullopt);
  EXPECT_THROW(Main::GetSellfinancialcontent(R"(<td id="quotenav1_field_price">5</td>)"), std::out_of_range)
      << "a price piece that is the last piece";

  const char* meta = R"(<meta name="price" content="101.5"><meta name="priceChangePercent" content="-1.2%"><x>)";
  EXPECT_EQ(Main::GetSellmarketwatch(meta), std::make_pair(std::string("101.5"), std::string("-1.2")));
  EXPECT_EQ(Main::GetSellmarketwatch(R"(<meta name="price" content="1">)"), std::nullopt);

  EXPECT_EQ(Main::GetTime(R"(<span data-prop="hours">9:30 AM</span>)"), "9:30 AM");
  EXPECT_EQ(Main::GetTime("<b>nothing</b>"), std::nullopt);

  EXPECT_EQ(Main::GetSellbigchartsmarketwatch(R"(<span>Last:</span><span class="v">42.10</span>)"), "42.10");
  // This reader signals a missing marker with the text "NULL", so a caller has to compare strings
  // instead of testing for an empty optional.
  EXPECT_EQ(Main::GetSellbigchartsmarketwatch("<p>no marker</p>"), "NULL");
}

TEST(MainQuotes, JsonReadersFillRowsUntilARecordIsIncomplete) {
  const auto table = Main::GetSellworldtradingdata(
      R"({"data":[{"symbol":"ABC","price":"1.5","day_change":"0.1"},{"symbol":"XYZ","price":"2"}]})");
  EXPECT_EQ(table[0][0], "1.5");
  EXPECT_EQ(table[0][1], "0.1");
  EXPECT_EQ(table[0][2], "abc");
  EXPECT_EQ(table[1][2], "xyz");
  EXPECT_EQ(table[1][0], "2");
  EXPECT_EQ(table[1][1], std::nullopt) << "the second record has no change, so reading stops there";
  EXPECT_EQ(table[2][0], std::nullopt);

  std::string full = "[";
  // The price holds a thousands comma, which must not be taken for the end of the field: 1,234.5
  // has to come out as "1234.5".
  for (int i = 0; i < 30; ++i) full += R"({"symbol":"S)" + std::to_string(i) + R"(","latestPrice":1,234.5,"change":-0.5,"changePercent":0.1},)";
  const auto iex = Main::GetSellIEXCloud(full);
  EXPECT_EQ(iex[29][0], "1234.5");
  EXPECT_EQ(iex[29][1], "-0.5");
  EXPECT_EQ(iex[29][2], "s29");
  EXPECT_THROW(Main::GetSellIEXCloud(R"({"symbol":"A","latestPrice":1,"change":2})"), std::out_of_range)
      << "fewer records than rows";
}
