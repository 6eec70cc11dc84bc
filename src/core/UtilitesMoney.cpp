/*
 * Formats numbers as display text in several styles: units with a letter or word, groups of three
 * digits, and k, M, K, mm and bb suffixes. The FormatLargeNumbers families turn their input into a
 * SignedMagnitude, and MoneyText builds the text from that one form, so sign and range are settled
 * before any formatting. The two families differ only in the group separator, which shows only for
 * magnitudes from 1'000 up to the first unit. The other formatters work on the number directly,
 * and no state is kept between calls.
 */
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/DecimalText.h"
#include "core/Utilites.h"

#include "core/ErrorReport.h"
#include "engine/Log.h"

namespace tolvex {

namespace {

constexpr std::string_view kSpacedGroups = ", ";
constexpr std::string_view kTightGroups = ",";

struct SignedMagnitude {
  bool negative = false;
  uint64_t magnitude = 0;
};

// Gives -5 as {true, 5} and the lowest int64_t as {true, 2^63}, a magnitude that int64_t could not
// hold.
SignedMagnitude FromSigned(int64_t value) {
  // Two's complement negation through unsigned arithmetic keeps the most negative value defined.
  const uint64_t bits = static_cast<uint64_t>(value);
  return {value < 0, value < 0 ? ~bits + 1 : bits};
}

// Drops the fraction, so 999.9 gives 999; NaN becomes 0. The range test comes before the cast
// because converting an out-of-range floating value to an integer is undefined.
SignedMagnitude FromFloat(float value) {
  const bool negative = value < 0;  // false for -0 and NaN
  const double magnitude = std::trunc(std::fabs(static_cast<double>(value)));
  if (std::isnan(magnitude)) return {negative, 0};
  // 2^64 itself is out of range, so anything from there on saturates.
  if (magnitude >= 18446744073709551616.0) return {negative, std::numeric_limits<uint64_t>::max()};
  return {negative, static_cast<uint64_t>(magnitude)};
}

// any_cast matches the exact stored type, with no conversion: a double or a short gives nullopt
// even where its value would fit.
std::optional<SignedMagnitude> FromAny(const std::any& value) {
  if (const auto* v = std::any_cast<int32_t>(&value)) return FromSigned(*v);
  if (const auto* v = std::any_cast<uint32_t>(&value)) return SignedMagnitude{false, *v};
  if (const auto* v = std::any_cast<int64_t>(&value)) return FromSigned(*v);
  if (const auto* v = std::any_cast<uint64_t>(&value)) return SignedMagnitude{false, *v};
  if (const auto* v = std::any_cast<float>(&value)) return FromFloat(*v);
  return std::nullopt;
}

// Splits off at most two groups, so 2147483647 with ", " gives "2147, 483, 647". Values below
// 1'000, negative ones included, come back without a separator.
std::string ComaFormat(int32_t value, std::string_view separator) {
  if (value < 1'000) return std::to_string(value);
  const auto v = static_cast<uint64_t>(value);
  if (value < 1'000'000) return std::to_string(v / 1'000) + std::string(separator) + DecimalText::Padded(v % 1'000, 3);
  return std::to_string(v / 1'000'000) + std::string(separator) + DecimalText::Padded(v / 1'000 % 1'000, 3) +
         std::string(separator) + DecimalText::Padded(v % 1'000, 3);
}

// Picks the largest unit that the amount reaches and cuts, rather than rounds, the printed
// quotient to numsCount decimals: 1'234'567 with 2 gives "1.23m". Smaller amounts go to
// ComaFormat, and zero takes its decimals from ifZeroNumsCount instead.
std::string MoneyText(SignedMagnitude value, bool isFullName, int numsCount, int ifZeroNumsCount,
                      std::string_view groups) {
  if (numsCount < 0) throw std::invalid_argument("numsCount cannot be negative");
  const std::string sign = value.negative ? "-" : "";
  // Units are chosen on the float value, so rounding counts: 999'999'999 becomes 1e9 here. Whole
  // numbers below 2^24 stay exact, so 999'999 does not reach a million by rounding.
  const float amount = static_cast<float>(static_cast<double>(value.magnitude));

  struct Unit {
    float size;
    const char* letter;
    const char* word;
  };
  static constexpr Unit kUnits[] = {
      {Utilites::Trillion, "t", " Trillion"},
      {Utilites::Billion, "b", " Billion"},
      {Utilites::Million, "m", " Million"},
  };
  // The table must stay ordered from largest to smallest, since the first unit that fits returns.
  for (const Unit& unit : kUnits) {
    if (amount < unit.size) continue;
    const float quotient = amount / unit.size;
    const std::string digits = DecimalText::Significant(quotient, 7);
    const size_t point = digits.find('.');
    std::string fraction;
    // A quotient without a point gets numsCount zeros, while one with a point keeps the digits it
    // has and is not padded. With numsCount 0 both give an empty fraction and the point is left
    // out.
    if (point == std::string::npos) {
      fraction.assign(static_cast<size_t>(numsCount), '0');
    } else {
      fraction = digits.substr(point + 1, static_cast<size_t>(numsCount));
    }
    std::string text = sign + digits.substr(0, point);
    if (!fraction.empty()) text += "." + fraction;
    return text + (isFullName ? unit.word : unit.letter);
  }

  if (value.magnitude == 0) {
    std::string text = sign + "0";
    if (ifZeroNumsCount > 0) {
      text += '.';
      text.append(static_cast<size_t>(ifZeroNumsCount), '0');
    }
    return text;
  }
  // Below a million the magnitude always fits.
  return sign + ComaFormat(static_cast<int32_t>(value.magnitude), groups);
}

// A type that FromAny does not know is reported and then shown as zero, so the caller still gets
// text.
std::string MoneyTextOfAny(const std::any& value, bool isFullName, int numsCount, int ifZeroNumsCount,
                           std::string_view groups) {
  auto magnitude = FromAny(value);
  if (!magnitude) {
    ReportError("WRONG TYPE!!!");
    magnitude = SignedMagnitude{};
  }
  return MoneyText(*magnitude, isFullName, numsCount, ifZeroNumsCount, groups);
}

// Older "0.##k" style forms: the value scaled by a unit, at most `decimals` fraction digits.
std::string ScaledKText(double value, double unit, int decimals, const char* suffix) {
  return DecimalText::UpToDecimals(value / unit, decimals) + suffix;
}

// 12'500 gives "12.5k", 123'400 gives "123.4k" and 1'250'000 gives "1.25M". Negative numbers pass
// the first test and go to IntFormat.
template <typename T>
std::string KNumber(T num) {
  if (num < 10'000) return Utilites::IntFormat(num);
  const auto value = static_cast<double>(num);
  if (num < 100'000) return ScaledKText(value, 1e3, 2, "k");
  if (num < 1'000'000) return ScaledKText(value, 1e3, 1, "k");
  if (num < 100'000'000) return ScaledKText(value, 1e6, 2, "M");
  return ScaledKText(value, 1e6, 1, "M");
}

// Peels groups from the right: 1234567 gives ", 567", then ", 234, 567", and the remaining 1 goes
// in front. Negative numbers skip the loop and stay ungrouped.
template <typename T>
std::string GroupsOfThree(T num) {
  std::string text;
  while (num >= 1'000) {
    text.insert(0, ", " + DecimalText::Padded(static_cast<uint64_t>(num % 1'000), 3));
    num /= 1'000;
  }
  return std::to_string(num) + text;
}

// Both bounds are powers of two that float holds exactly; 2147483647 is not, so the upper test
// uses 2^31 with >=.
int32_t SaturatingInt32(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace

std::string Utilites::FormatLargeNumbers(int32_t value, bool isFullName, int numsCount, int ifZeroNumsCount) {
  return MoneyText(FromSigned(value), isFullName, numsCount, ifZeroNumsCount, kSpacedGroups);
}

std::string Utilites::FormatLargeNumbers(int64_t value, bool isFullName, int numsCount, int ifZeroNumsCount) {
  return MoneyText(FromSigned(value), isFullName, numsCount, ifZeroNumsCount, kSpacedGroups);
}

std::string Utilites::FormatLargeNumbers(uint64_t value, bool isFullName, int numsCount, int ifZeroNumsCount) {
  return MoneyText({false, value}, isFullName, numsCount, ifZeroNumsCount, kSpacedGroups);
}

std::string Utilites::FormatLargeNumbers(float value, bool isFullName, int numsCount, int ifZeroNumsCount) {
  return MoneyText(FromFloat(value), isFullName, numsCount, ifZeroNumsCount, kSpacedGroups);
}

std::string Utilites::FormatLargeNumbers(const std::any& value, bool isFullName, int numsCount, int ifZeroNumsCount) {
  return MoneyTextOfAny(value, isFullName, numsCount, ifZeroNumsCount, kSpacedGroups);
}

std::string Utilites::FormatLargeNumbersWithoutSpace(int32_t value, bool isFullName, int numsCount,
                                                     int ifZeroNumsCount) {
  return MoneyText(FromSigned(value), isFullName, numsCount, ifZeroNumsCount, kTightGroups);
}

std::string Utilites::FormatLargeNumbersWithoutSpace(uint64_t value, bool isFullName, int numsCount,
                                                     int ifZeroNumsCount) {
  return MoneyText({false, value}, isFullName, numsCount, ifZeroNumsCount, kTightGroups);
}

std::string Utilites::FormatLargeNumbersWithoutSpace(float value, bool isFullName, int numsCount,
                                                     int ifZeroNumsCount) {
  return MoneyText(FromFloat(value), isFullName, numsCount, ifZeroNumsCount, kTightGroups);
}

std::string Utilites::FormatLargeNumbersWithoutSpace(const std::any& value, bool isFullName, int numsCount,
                                                     int ifZeroNumsCount) {
  return MoneyTextOfAny(value, isFullName, numsCount, ifZeroNumsCount, kTightGroups);
}

std::string Utilites::GetComaFormat(int32_t value) { return ComaFormat(value, kSpacedGroups); }

std::string Utilites::GetComaFormatWithoutSpaces(int32_t value) { return ComaFormat(value, kTightGroups); }

std::string Utilites::GroupedWholeNumber(int64_t value) { return DecimalText::Grouped(std::to_string(value), ","); }

std::string Utilites::GroupedWholeNumber(uint64_t value) { return DecimalText::Grouped(std::to_string(value), ","); }

std::string Utilites::GroupedWholeNumber(double value) { return DecimalText::Grouped(DecimalText::Fixed(value, 0), ","); }

// Removes commas only, so "1, 234" becomes "1 234".
std::string Utilites::RemoveComa(std::string_view str) {
  std::string out;
  for (char c : str)
    if (c != ',') out.push_back(c);
  return out;
}

std::string Utilites::FormatNumber(int32_t num) { return GroupsOfThree(num); }
std::string Utilites::FormatNumber(int64_t num) { return GroupsOfThree(num); }
std::string Utilites::FormatNumber(uint64_t num) { return GroupsOfThree(num); }

std::string Utilites::FormatToComma(int32_t num) { return IntFormat(num); }

std::string Utilites::FormatIntKNumber(int32_t num) { return KNumber(num); }
std::string Utilites::FormatlongKNumber(int64_t num) { return KNumber(num); }
std::string Utilites::FormatlongKNumber(uint64_t num) { return KNumber(num); }

// Thousands are cut, not rounded: 1'999 gives "1K". Millions show two decimals below ten million
// and none from there on. Negative values and NaN fail all three tests and reach the last line,
// where SaturatingInt32 makes them fit the int32_t overload.
std::string Utilites::ShortenNumber(float value) {
  const double v = value;
  if (v >= 1e9) return DecimalText::Grouped(DecimalText::Fixed(v / 1e9, 2), ",") + "bb";
  if (v >= 1e6) {
    const double millions = v / 1e6;
    return DecimalText::Grouped(DecimalText::Fixed(millions, millions < 10 ? 2 : 0), ",") + "mm";
  }
  if (v >= 1e3) return std::to_string(static_cast<int64_t>(v / 1e3)) + "K";
  return FormatLargeNumbers(SaturatingInt32(value));
}

// The unit is chosen by magnitude but the signed value is divided, so -2'500 with one decimal
// gives "-2.5K".
std::string Utilites::FormatKNumber(float value, int numsCount) {
  const double v = value;
  const double magnitude = std::fabs(v);
  if (magnitude >= 1e9) return DecimalText::Grouped(DecimalText::Fixed(v / 1e9, numsCount), ",") + "bb";
  if (magnitude >= 1e6) return DecimalText::Grouped(DecimalText::Fixed(v / 1e6, numsCount), ",") + "mm";
  if (magnitude >= 1e3) return DecimalText::Grouped(DecimalText::Fixed(v / 1e3, numsCount), ",") + "K";
  return IntFormat(v);
}

}  // namespace tolvex
