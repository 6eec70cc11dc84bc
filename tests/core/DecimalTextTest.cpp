#include <gtest/gtest.h>

#include "core/DecimalText.h"

using tolvex::DecimalText;

namespace {

TEST(DecimalText, SignificantDigits) {
  const std::pair<double, const char*> rows[] = {
      {1.2999999523162842, "1.3"},     // 1.3f
      {1234568.5, "1234569"},          // an exact half goes away from zero
      {-1234568.5, "-1234569"},
      {1234567.4999, "1234567"},
      {9.99999996, "10"},              // the carry adds a digit
      {999.99993896484375, "999.9999"},
      {12345678.9, "12345678"},        // a whole part beyond seven digits is written in full, cut
      {0.000123456789, "0.0001234568"},
      {0.8, "0.8"},
      {100.0, "100"},
      {0.0, "0"},
      {-0.0, "0"},
  };
  for (const auto& [value, text] : rows) EXPECT_EQ(DecimalText::Significant(value, 7), text) << value;
}

TEST(DecimalText, FixedDecimals) {
  EXPECT_EQ(DecimalText::Fixed(2.5, 0), "3");
  EXPECT_EQ(DecimalText::Fixed(-2.5, 0), "-3");
  EXPECT_EQ(DecimalText::Fixed(2.345, 2), "2.35");  // 15 significant digits first, then the half
  EXPECT_EQ(DecimalText::Fixed(9.996, 2), "10.00");
  EXPECT_EQ(DecimalText::Fixed(-0.001, 2), "0.00");
  EXPECT_EQ(DecimalText::Fixed(0.0, 3), "0.000");
  EXPECT_EQ(DecimalText::Fixed(1e20, 1), "100000000000000000000.0");
  EXPECT_EQ(DecimalText::UpToDecimals(12.5, 2), "12.5");
  EXPECT_EQ(DecimalText::UpToDecimals(99.999, 2), "100");
  EXPECT_THROW(DecimalText::Fixed(1.0, -1), std::invalid_argument);
}

TEST(DecimalText, Grouping) {
  EXPECT_EQ(DecimalText::Grouped("1234567.891", ","), "1,234,567.891");
  EXPECT_EQ(DecimalText::Grouped("-123456", ", "), "-123, 456");
  EXPECT_EQ(DecimalText::Grouped("999", ","), "999");
  EXPECT_EQ(DecimalText::Padded(5, 3), "005");
  EXPECT_EQ(DecimalText::Padded(1234, 3), "1234");
}

}  // namespace
