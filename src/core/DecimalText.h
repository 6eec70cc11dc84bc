#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvex {

// Locale-free decimal writing for the number texts: "." is always the decimal point, and the
// rounding rules are spelled out here rather than left to the C library.
class DecimalText {
 public:
  DecimalText() = delete;

  // `value` in plain digits rounded to `digits` significant digits (a half away from zero), with
  // trailing fraction zeros and a trailing point dropped. A whole part longer than `digits` is
  // written in full, without fraction. Never uses exponent form.
  static std::string Significant(double value, int digits);

  // `value` with exactly `decimals` fraction digits. The value is first taken to 15 significant
  // digits, then rounded a half away from zero. A result of zero carries no sign.
  static std::string Fixed(double value, int decimals);

  // Like Fixed, with trailing fraction zeros and a trailing point dropped.
  static std::string UpToDecimals(double value, int maxDecimals);

  // Inserts `separator` between groups of three digits of the whole part of a plain decimal text
  // (an optional leading "-", digits, an optional fraction).
  static std::string Grouped(std::string_view plain, std::string_view separator);

  // The general form of a single-precision value with at most 7 significant digits: plain from
  // 0.0001 to below 10,000,000 in magnitude, otherwise d.ddddddE+XX; "NaN", "Infinity", "-Infinity".
  static std::string General(float value);

  // Plain digits of `value` padded with leading zeros to `width`.
  static std::string Padded(uint64_t value, int width);
};

}  // namespace tolvex
