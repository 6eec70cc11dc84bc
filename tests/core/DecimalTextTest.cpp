#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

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

// The C library's "%.7G" is the same seven-digit general form for every finite non-zero value, so it
// checks the digits and their rounding (an exact half goes to the even digit) across the whole range.
TEST(DecimalText, GeneralIsTheSevenDigitGeneralForm) {
  const auto reference = [](float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
    return std::string(text);
  };
  for (const float value : {1234567.5f, 1234568.5f, 9999999.5f, 999999.94f, 0.5f, 0.00009999995f, 0.0001f,
                            9999999.0f, 1e-5f, 16777215.0f, 0.1f, 3.0e-45f})
    EXPECT_EQ(DecimalText::General(value), reference(value)) << value;
  for (uint64_t bits = 1; bits < (uint64_t{1} << 32); bits += 65'521) {
    const float value = std::bit_cast<float>(static_cast<uint32_t>(bits));
    if (std::isfinite(value) && value != 0) {
      ASSERT_EQ(DecimalText::General(value), reference(value)) << bits;
    }
  }
}

TEST(DecimalText, UnsignedDigits) {
  for (const uint64_t value : {uint64_t{0}, uint64_t{7}, uint64_t{10}, uint64_t{99'999'999}, uint64_t{100'000'000},
                               uint64_t{639'090'808'130'000'000}, uint64_t{10'000'000'000'000'000},
                               UINT64_MAX}) {
    char text[24];
    EXPECT_EQ(std::string(text, DecimalText::WriteUnsigned(value, text)), std::to_string(value));
  }
}

}  // namespace
