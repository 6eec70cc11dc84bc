#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
  // The longest text General gives ("-1.234568E+38" and room to spare).
  static constexpr std::size_t GeneralLongest = 16;
  // The text of General at `out`, which has room for GeneralLongest bytes; returns its end.
  static char* WriteGeneral(float value, char* out);

  // The decimal digits of `value` at `out`, which has room for 20 bytes (the bytes past the digits
  // may be overwritten); returns the end of the digits.
  static char* WriteUnsigned(uint64_t value, char* out) {
    constexpr uint64_t kEight = 100'000'000;
    if (value < kEight) return writeUpToEight(static_cast<uint32_t>(value), out);
    if (value < kEight * kEight) {
      out = writeUpToEight(static_cast<uint32_t>(value / kEight), out);
      return writeEight(static_cast<uint32_t>(value % kEight), out);
    }
    out = writeUpToEight(static_cast<uint32_t>(value / (kEight * kEight)), out);
    out = writeEight(static_cast<uint32_t>(value / kEight % kEight), out);
    return writeEight(static_cast<uint32_t>(value % kEight), out);
  }

  // Whether the eight bytes at `p` are all decimal digits.
  static bool IsEightDigits(const char* p) {
    uint64_t bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    return (((bytes + 0x4646464646464646u) | (bytes - 0x3030303030303030u)) & 0x8080808080808080u) == 0;
  }
  // The value of the eight decimal digits at `p` (IsEightDigits holds there).
  static uint32_t ReadEightDigits(const char* p) {
    uint64_t bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    bytes -= 0x3030303030303030u;
    bytes = bytes * 10 + (bytes >> 8);  // pairs of digits in every other byte
    bytes = ((bytes & 0x000000FF000000FFu) * (100 + (1000000ull << 32)) +
             ((bytes >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32))) >>
            32;
    return static_cast<uint32_t>(bytes);
  }

  // Plain digits of `value` padded with leading zeros to `width`.
  static std::string Padded(uint64_t value, int width);

 private:
  // The eight digits of `value` (below 10^8, with leading zeros) as the bytes of a word, the first
  // digit in the lowest byte, each byte 0 to 9: the digits are split in halves, quarters and eighths
  // at once, every lane in its own part of the word.
  static uint64_t eightDigitBytes(uint32_t value) {
    static_assert(std::endian::native == std::endian::little, "the digit words are little-endian");
    uint64_t lanes = value / 10000 | static_cast<uint64_t>(value % 10000) << 32;
    const uint64_t hundreds = (lanes * 10486 >> 20) & 0x0000007F0000007Fu;  // a quarter / 100, below 10^4
    lanes = hundreds | (lanes - hundreds * 100) << 16;
    const uint64_t tens = (lanes * 103 >> 10) & 0x000F000F000F000Fu;  // a pair / 10, below 100
    return tens | (lanes - tens * 10) << 8;
  }
  static char* writeEight(uint32_t value, char* out) {
    const uint64_t text = eightDigitBytes(value) + 0x3030303030303030u;
    std::memcpy(out, &text, sizeof text);
    return out + 8;
  }
  // The digits without leading zeros ("0" for zero), all eight bytes written.
  static char* writeUpToEight(uint32_t value, char* out) {
    const uint64_t digits = eightDigitBytes(value);
    const int zeros = digits == 0 ? 7 : __builtin_ctzll(digits) / 8;
    const uint64_t text = (digits + 0x3030303030303030u) >> (8 * zeros);
    std::memcpy(out, &text, sizeof text);
    return out + 8 - zeros;
  }
};

}  // namespace tolvex
