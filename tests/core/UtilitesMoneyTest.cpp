/*
 * Pins down the exact text that the number formatters in Utilites produce, from full digits with
 * separators to shortened amounts with a unit. Most tests compare values with expected strings,
 * chosen around the points where the unit or the rounding changes. The amount formatter is run on
 * unsigned, signed, float and std::any input, and the older formatters have rounding rules and
 * suffixes of their own. One test swaps the process-wide locale and has to put it back before it
 * ends.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

#include "core/Utilites.h"
#include "engine/Log.h"

using tolvex::Utilites;

namespace {

// One call of FormatLargeNumbers with its expected text; the three middle fields are passed as the
// second to fourth arguments. ifZeroNumsCount shows its effect on a zero value, where 2 turns "0"
// into "0.00".
struct MoneyRow {
  uint64_t value;
  bool isFullName;
  int numsCount;
  int ifZeroNumsCount;
  const char* text;
};

TEST(UtilitesMoney, UnsignedAmounts) {
  // Decimals are cut, not rounded: 1'999'999 gives 1.9m. The boundary rows fit a value first
  // converted to single precision. Just below a billion, floats lie 64 apart, so 999'999'967 drops
  // to 999'999'936 and reads 999.9m, while 999'999'968 is the halfway point and goes to
  // 1'000'000'000, which reads 1.0b. In the same way 99'999'999 becomes 100'000'000. Doing the
  // arithmetic in double would change these rows.
  const MoneyRow rows[] = {
      {0, false, 1, 0, "0"},
      {0, false, 1, 2, "0.00"},
      {999, false, 1, 0, "999"},
      {1'000, false, 1, 0, "1, 000"},
      {100'005, false, 1, 0, "100, 005"},
      {999'999, false, 1, 0, "999, 999"},
      {1'000'000, false, 1, 0, "1.0m"},
      {1'000'000, true, 2, 0, "1.00 Million"},
      {1'000'000, false, 0, 0, "1m"},
      {1'050'000, false, 1, 0, "1.0m"},
      {1'050'000, true, 2, 0, "1.05 Million"},
      {1'300'000, false, 1, 0, "1.3m"},
      {1'500'000, true, 2, 0, "1.5 Million"},
      {1'999'999, false, 1, 0, "1.9m"},
      {10'000'001, false, 1, 0, "10.0m"},
      {12'345'678, true, 2, 0, "12.34 Million"},
      {99'999'999, false, 1, 0, "100.0m"},
      {999'999'967, false, 1, 0, "999.9m"},
      {999'999'968, false, 1, 0, "1.0b"},
      {2'500'000'000, false, 1, 0, "2.5b"},
      {2'500'000'000, true, 2, 0, "2.5 Billion"},
      {999'999'963'136, false, 1, 0, "999.9b"},
      {999'999'963'137, false, 1, 0, "1.0t"},
      {3'000'000'000'000, false, 1, 0, "3.0t"},
      {3'000'000'000'000, true, 0, 0, "3 Trillion"},
      {std::numeric_limits<uint64_t>::max(), false, 1, 0, "18446744.0t"},
  };
  for (const MoneyRow& r : rows) {
    EXPECT_EQ(Utilites::FormatLargeNumbers(r.value, r.isFullName, r.numsCount, r.ifZeroNumsCount), r.text) << r.value;
  }
}

TEST(UtilitesMoney, DefaultsAreShortFormWithOneDigit) {
  EXPECT_EQ(Utilites::FormatLargeNumbers(uint64_t{1'234'567}), "1.2m");
  EXPECT_EQ(Utilites::FormatLargeNumbers(uint64_t{0}), "0");
}

TEST(UtilitesMoney, SignedAndFloatAmounts) {
  EXPECT_EQ(Utilites::FormatLargeNumbers(int32_t{-5}), "-5");
  EXPECT_EQ(Utilites::FormatLargeNumbers(int32_t{-1'234}), "-1, 234");
  EXPECT_EQ(Utilites::FormatLargeNumbers(int64_t{-1'500'000}), "-1.5m");
  EXPECT_EQ(Utilites::FormatLargeNumbers(std::numeric_limits<int32_t>::min()), "-2.1b");
  // The magnitude 9'223'372'036'854'775'808 does not fit in int64_t, so the sign has to be split
  // off without negating the signed value.
  EXPECT_EQ(Utilites::FormatLargeNumbers(std::numeric_limits<int64_t>::min()), "-9223372.0t");
  EXPECT_EQ(Utilites::FormatLargeNumbers(int32_t{0}, false, 1, 2), "0.00");
  // The fraction is cut but the sign is kept, so -0.5f reads "-0"; negative zero and NaN below
  // read plain "0".
  EXPECT_EQ(Utilites::FormatLargeNumbers(-0.5f), "-0");
  EXPECT_EQ(Utilites::FormatLargeNumbers(0.7f), "0");
  EXPECT_EQ(Utilites::FormatLargeNumbers(1'234.9f), "1, 234");
  EXPECT_EQ(Utilites::FormatLargeNumbers(-0.0f), "0");
  EXPECT_EQ(Utilites::FormatLargeNumbers(std::nanf("")), "0");
  EXPECT_EQ(Utilites::FormatLargeNumbers(-2'500'000.0f, true, 2), "-2.5 Million");
  // Beyond the unsigned range the magnitude saturates instead of being undefined.
  EXPECT_EQ(Utilites::FormatLargeNumbers(std::numeric_limits<float>::infinity()), "18446744.0t");
  EXPECT_EQ(Utilites::FormatLargeNumbers(-1e30f), "-18446744.0t");
}

TEST(UtilitesMoney, WithoutSpaceDiffersOnlyBelowAMillion) {
  EXPECT_EQ(Utilites::FormatLargeNumbersWithoutSpace(uint64_t{1'000}), "1,000");
  EXPECT_EQ(Utilites::FormatLargeNumbersWithoutSpace(int32_t{-12'345}), "-12,345");
  EXPECT_EQ(Utilites::FormatLargeNumbersWithoutSpace(1'234.5f), "1,234");
  for (uint64_t v : {1'000'000ull, 1'050'000ull, 999'999'968ull, 3'000'000'000'000ull}) {
    EXPECT_EQ(Utilites::FormatLargeNumbersWithoutSpace(v, true, 2), Utilites::FormatLargeNumbers(v, true, 2)) << v;
  }
}

TEST(UtilitesMoney, RunTimeTypedValues) {
  EXPECT_EQ(Utilites::FormatLargeNumbers(std::any(int32_t{-1'500'000})), "-1.5m");
  EXPECT_EQ(Utilites::FormatLargeNumbers(std::any(uint32_t{4'000'000'000u})), "4.0b");
  EXPECT_EQ(Utilites::FormatLargeNumbers(std::any(int64_t{-7})), "-7");
  EXPECT_EQ(Utilites::FormatLargeNumbers(std::any(uint64_t{1'000})), "1, 000");
  EXPECT_EQ(Utilites::FormatLargeNumbersWithoutSpace(std::any(2'000.5f)), "2,000");

  engine::LogCapture log;
  // A double is not an accepted type: the call logs an error and formats zero instead of throwing.
  // The string case asks for one digit on zero and gets "0.0", so the zero option still applies
  // after the error.
  EXPECT_EQ(Utilites::FormatLargeNumbers(std::any(12'345.0)), "0");
  EXPECT_EQ(Utilites::FormatLargeNumbersWithoutSpace(std::any(std::string("5")), false, 1, 1), "0.0");
  EXPECT_EQ(log.Lines(engine::LogLevel::Error), (std::vector<std::string>{"WRONG TYPE!!!", "WRONG TYPE!!!"}));
}

TEST(UtilitesMoney, NegativeDigitCountIsRefused) {
  EXPECT_THROW(Utilites::FormatLargeNumbers(uint64_t{5'000'000}, false, -1), std::invalid_argument);
}

// A numeric facet that prints "," as decimal point and "." between thousands; "\3" is the byte 3,
// a group length and not a character. A formatter that followed the global locale would print
// 12,34 with it. The std::locale built around the facet owns it, so the test has no delete.
struct CommaDecimalPoint : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(UtilitesMoney, DecimalPointIgnoresTheProcessLocale) {
  // Neither a C++ nor (where one is installed) a C locale with "," as decimal point may leak in.
  const std::locale savedLocale = std::locale::global(std::locale(std::locale::classic(), new CommaDecimalPoint));
  // A null name only queries the current setting. The answer is copied into a string because later
  // setlocale calls may overwrite the buffer it points to.
  const std::string savedCLocale = std::setlocale(LC_ALL, nullptr);
  // Takes the first of these locales that the machine has. If none is installed each call returns
  // null and the C locale stays unchanged, leaving the C++ half of the check.
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"})
    if (std::setlocale(LC_ALL, name)) break;
  EXPECT_EQ(Utilites::FormatLargeNumbers(uint64_t{12'345'678}, true, 2), "12.34 Million");
  EXPECT_EQ(Utilites::FormatLargeNumbers(uint64_t{12'345}), "12, 345");
  EXPECT_EQ(Utilites::FormatKNumber(1'500.0f), "1.50K");
  EXPECT_EQ(Utilites::GetTimersFormat(engine::TimeSpan(0, 0, 5), 14, "red", "red"),
            "<size=14><color=red>5</color></size><size=11.2><color=red> s </color></size>");
  std::setlocale(LC_ALL, savedCLocale.c_str());
  std::locale::global(savedLocale);
}

TEST(UtilitesMoney, ComaFormats) {
  struct Row {
    int32_t value;
    const char* spaced;
    const char* tight;
  };
  // 1'005 and 1'000'001 have groups that begin with zeros; joining the group values without
  // padding would print "1, 5" for the first.
  const Row rows[] = {
      {0, "0", "0"},
      {-5'000, "-5000", "-5000"},
      {999, "999", "999"},
      {1'005, "1, 005", "1,005"},
      {12'345, "12, 345", "12,345"},
      {2'147'483'647, "2147, 483, 647", "2147,483,647"},
      {1'000'001, "1, 000, 001", "1,000,001"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Utilites::GetComaFormat(r.value), r.spaced);
    EXPECT_EQ(Utilites::GetComaFormatWithoutSpaces(r.value), r.tight);
  }
}

TEST(UtilitesMoney, GroupedWholeNumbers) {
  EXPECT_EQ(Utilites::IntFormat(1'234'567), "1,234,567");
  EXPECT_EQ(Utilites::IntFormat(-1'234), "-1,234");
  EXPECT_EQ(Utilites::IntFormat(std::numeric_limits<uint64_t>::max()), "18,446,744,073,709,551,615");
  EXPECT_EQ(Utilites::IntFormat(999), "999");
  // Fractions are rounded here, whereas FormatLargeNumbers cuts them. A value that rounds to zero,
  // such as -0.4f, also loses its minus sign.
  EXPECT_EQ(Utilites::IntFormat(1'234.5), "1,235");
  EXPECT_EQ(Utilites::IntFormat(-0.4f), "0");
  EXPECT_EQ(Utilites::FormatToComma(-9'876'543), "-9,876,543");
}

TEST(UtilitesMoney, OlderForms) {
  EXPECT_EQ(Utilites::RemoveComa("1, 234, 567"), "1 234 567");
  EXPECT_EQ(Utilites::FormatNumber(int32_t{1'234'567}), "1, 234, 567");
  EXPECT_EQ(Utilites::FormatNumber(int64_t{1'000'005}), "1, 000, 005");
  EXPECT_EQ(Utilites::FormatNumber(uint64_t{999}), "999");
  EXPECT_EQ(Utilites::FormatNumber(int32_t{-1'234'567}), "-1234567");

  struct Row {
    int32_t value;
    const char* text;
  };
  // Shortening starts at 10'000, so 9'999 keeps its digits. Decimals shrink as the number grows:
  // 12'345 gives 12.35k but 123'456 gives 123.5k. Trailing zeros are dropped, hence 10k, and
  // 99'999'999 rounds up to 100M.
  const Row kRows[] = {
      {-12'345, "-12,345"}, {9'999, "9,999"},         {12'345, "12.35k"},    {10'000, "10k"},
      {123'456, "123.5k"},  {1'234'567, "1.23M"},      {99'999'999, "100M"},  {123'456'789, "123.5M"},
  };
  for (const Row& r : kRows) {
    EXPECT_EQ(Utilites::FormatIntKNumber(r.value), r.text) << r.value;
    EXPECT_EQ(Utilites::FormatlongKNumber(int64_t{r.value}), r.text) << r.value;
  }
  EXPECT_EQ(Utilites::FormatlongKNumber(uint64_t{5'000'000'000}), "5000M");

  EXPECT_EQ(Utilites::ShortenNumber(2'500'000'000.0f), "2.50bb");
  // 2.345 million keeps two rounded decimals and 23.45 million keeps none, while 23'999 is cut to
  // 23K, not rounded to 24K.
  EXPECT_EQ(Utilites::ShortenNumber(2'345'000.0f), "2.35mm");
  EXPECT_EQ(Utilites::ShortenNumber(23'450'000.0f), "23mm");
  EXPECT_EQ(Utilites::ShortenNumber(23'999.0f), "23K");
  EXPECT_EQ(Utilites::ShortenNumber(999.9f), "999");
  EXPECT_EQ(Utilites::ShortenNumber(-5'000.0f), "-5, 000");

  EXPECT_EQ(Utilites::FormatKNumber(1'234'567'890.0f), "1.23bb");
  EXPECT_EQ(Utilites::FormatKNumber(-2'500'000.0f, 1), "-2.5mm");
  EXPECT_EQ(Utilites::FormatKNumber(1'500.0f, 0), "2K");
  // The value lies below 1'000 and gets no unit, yet rounding still lifts it to 1,000.
  EXPECT_EQ(Utilites::FormatKNumber(999.5f), "1,000");
}

}  // namespace
