#include "core/DecimalText.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <iterator>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace tolvex {

namespace {

// Significant digits and decimal exponent of a positive finite value, as "d.ddd...e±x" gives them.
struct Digits {
  std::string mantissa;
  int exponent = 0;
};

Digits ScientificDigits(double positive, int precision) {
  char buf[512];
  const auto result = std::to_chars(buf, buf + sizeof buf, positive, std::chars_format::scientific, precision);
  if (result.ec != std::errc()) throw std::runtime_error("number text does not fit");
  const std::string_view text(buf, static_cast<size_t>(result.ptr - buf));
  const size_t e = text.find('e');
  Digits d;
  for (char c : text.substr(0, e))
    if (c != '.') d.mantissa.push_back(c);
  std::string_view exponent = text.substr(e + 1);
  if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), d.exponent);
  return d;
}

// Adds one unit in the last place of a digit string; returns false when the carry runs out of it.
bool IncrementDigits(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return true;
    }
    digits[i] = '0';
  }
  return false;
}

// Places the decimal point into significant digits d1 d2 ... of the value d1.d2... x 10^exponent.
void SplitAtPoint(const std::string& digits, int exponent, std::string& whole, std::string& fraction) {
  if (exponent < 0) {
    whole.assign(1, '0');
    fraction = std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    return;
  }
  const size_t wholeLength = static_cast<size_t>(exponent) + 1;
  if (wholeLength >= digits.size()) {
    whole = digits + std::string(wholeLength - digits.size(), '0');
    fraction.clear();
  } else {
    whole = digits.substr(0, wholeLength);
    fraction = digits.substr(wholeLength);
  }
}

std::string WholeNumberText(double positive) {
  char buf[512];
  const auto result = std::to_chars(buf, buf + sizeof buf, std::trunc(positive), std::chars_format::fixed, 0);
  return std::string(buf, result.ptr);
}

const char* NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

std::string DecimalText::Significant(double value, int digits) {
  if (digits < 1) throw std::invalid_argument("at least one significant digit is needed");
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return "0";
  const std::string sign = value < 0 ? "-" : "";
  const double magnitude = std::fabs(value);
  if (magnitude >= std::pow(10.0, digits)) return sign + WholeNumberText(magnitude);

  // 120 digits hold the exact expansion of every single-precision value, so the digit after the
  // kept ones decides the rounding without a second rounding in between.
  Digits d = ScientificDigits(magnitude, 120);
  std::string kept = d.mantissa.substr(0, static_cast<size_t>(digits));
  if (d.mantissa[static_cast<size_t>(digits)] >= '5' && !IncrementDigits(kept)) {
    kept.insert(kept.begin(), '1');
    kept.pop_back();
    ++d.exponent;
  }

  std::string whole;
  std::string fraction;
  SplitAtPoint(kept, d.exponent, whole, fraction);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return sign + whole + (fraction.empty() ? "" : "." + fraction);
}

std::string DecimalText::Fixed(double value, int decimals) {
  if (decimals < 0) throw std::invalid_argument("the number of decimals cannot be negative");
  if (!std::isfinite(value)) return NonFiniteText(value);
  const size_t places = static_cast<size_t>(decimals);
  std::string whole = "0";
  std::string fraction;
  if (value != 0) {
    const Digits d = ScientificDigits(std::fabs(value), 14);
    SplitAtPoint(d.mantissa, d.exponent, whole, fraction);
  }

  bool roundUp = false;
  if (fraction.size() > places) {
    roundUp = fraction[places] >= '5';
    fraction.resize(places);
  } else {
    fraction.append(places - fraction.size(), '0');
  }
  if (roundUp) {
    std::string all = whole + fraction;
    if (!IncrementDigits(all)) all.insert(all.begin(), '1');
    whole = all.substr(0, all.size() - places);
    fraction = all.substr(all.size() - places);
  }

  const bool isZero = whole.find_first_not_of('0') == std::string::npos &&
                      fraction.find_first_not_of('0') == std::string::npos;
  const std::string sign = value < 0 && !isZero ? "-" : "";
  return sign + whole + (places > 0 ? "." + fraction : "");
}

std::string DecimalText::UpToDecimals(double value, int maxDecimals) {
  std::string text = Fixed(value, maxDecimals);
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string DecimalText::Grouped(std::string_view plain, std::string_view separator) {
  const size_t digitsBegin = !plain.empty() && plain.front() == '-' ? 1 : 0;
  size_t digitsEnd = plain.find('.');
  if (digitsEnd == std::string_view::npos) digitsEnd = plain.size();
  std::string out(plain.substr(0, digitsBegin));
  for (size_t i = digitsBegin; i < digitsEnd; ++i) {
    const size_t left = digitsEnd - i;
    if (i > digitsBegin && left % 3 == 0) out.append(separator);
    out.push_back(plain[i]);
  }
  out.append(plain.substr(digitsEnd));
  return out;
}

std::string DecimalText::Padded(uint64_t value, int width) {
  std::string digits = std::to_string(value);
  if (digits.size() < static_cast<size_t>(width)) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return digits;
}

std::string DecimalText::General(float value) {
  char text[GeneralLongest];
  return std::string(text, WriteGeneral(value, text));
}

namespace {

// 5^k for the decimal scales of the plain range.
constexpr uint64_t kPowersOfFive[] = {1,        5,         25,         125,         625,
                                      3125,     15625,     78125,      390625,      1953125,
                                      9765625,  48828125,  244140625,  1220703125,  6103515625};

// The seven significant digits of a positive normal float from about 10^-5 to 10^7, rounded as
// std::to_chars rounds them (from the exact binary value, an exact half to the even digit), and the
// decimal exponent of the first; false for any other value. value * 10^k is m * 5^k * 2^(e + k),
// which 64 bits hold exactly, so the rounding needs no wider arithmetic.
bool SevenDigits(float positive, uint32_t& digits, int& exponent) {
  const uint32_t bits = std::bit_cast<uint32_t>(positive);
  const int binaryExponent = static_cast<int>(bits >> 23) - 127;  // the value is in [2^e, 2^(e+1))
  if (binaryExponent < -17 || binaryExponent > 23) return false;
  const uint64_t mantissa = (bits & 0x7FFFFFu) | 0x800000u;  // value = mantissa * 2^(e - 23)
  // value * 10^k as a whole part and whether the rest rounds it up.
  struct Scaled {
    uint64_t whole = 0;
    bool up = false;
  };
  const auto scaled = [&](int k) {
    const uint64_t product = mantissa * kPowersOfFive[k];
    const int shift = binaryExponent - 23 + k;
    if (shift >= 0) return Scaled{product << shift, false};
    const uint64_t whole = product >> -shift;
    const uint64_t rest = product & ((uint64_t{1} << -shift) - 1);
    const uint64_t half = uint64_t{1} << (-shift - 1);
    return Scaled{whole, rest > half || (rest == half && (whole & 1) != 0)};
  };
  // 6 - floor(log10 2^e): the first digit's exponent is that or one more.
  int k = 6 - ((binaryExponent * 1233) >> 12);
  Scaled n = scaled(k);
  while (n.whole < 1'000'000 && k + 1 < static_cast<int>(std::size(kPowersOfFive))) n = scaled(++k);
  while (n.whole >= 10'000'000 && k > 0) n = scaled(--k);
  if (n.whole < 1'000'000 || n.whole >= 10'000'000) return false;
  uint64_t rounded = n.whole + (n.up ? 1 : 0);
  if (rounded == 10'000'000) {  // 9999999.5 and up: the carry adds a digit
    rounded = 1'000'000;
    --k;
  }
  digits = static_cast<uint32_t>(rounded);
  exponent = 6 - k;
  return true;
}

// Appends `text` at `out`.
char* Put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// The general form of the significant digits `digits` (no trailing zeros) and the exponent of the
// first, as General writes it.
char* GeneralOfDigits(char* out, std::string_view digits, int exponent) {
  if (exponent >= -4 && exponent < 7) {
    if (exponent < 0) {
      out = Put(out, "0.");
      out = static_cast<char*>(std::memset(out, '0', static_cast<std::size_t>(-exponent - 1))) + (-exponent - 1);
      return Put(out, digits);
    }
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
      out = Put(out, digits);
      const std::size_t zeros = integerDigits - digits.size();
      return static_cast<char*>(std::memset(out, '0', zeros)) + zeros;
    }
    out = Put(out, digits.substr(0, integerDigits));
    *out++ = '.';
    return Put(out, digits.substr(integerDigits));
  }
  *out++ = digits[0];
  if (digits.size() > 1) {
    *out++ = '.';
    out = Put(out, digits.substr(1));
  }
  *out++ = 'E';
  *out++ = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) *out++ = '0';
  return std::to_chars(out, out + 4, magnitude).ptr;
}

}  // namespace

// The general form with at most 7 significant digits, always with "." as the decimal point: plain
// from 0.0001 to below 10,000,000 in magnitude, otherwise d.ddddddE+XX.
char* DecimalText::WriteGeneral(float value, char* out) {
  if (std::isnan(value)) return Put(out, "NaN");
  if (std::isinf(value)) return Put(out, value < 0 ? "-Infinity" : "Infinity");
  if (value == 0) return Put(out, "0");
  if (value < 0) *out++ = '-';
  const float magnitude = std::fabs(value);
  uint32_t sevenDigits = 0;
  int exponent = 0;
  char digits[8];
  std::size_t count = 0;
  if (SevenDigits(magnitude, sevenDigits, exponent)) {
    WriteUnsigned(sevenDigits, digits);
    count = 7;
  } else {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 6);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));  // d.dddddde±XX
    const std::size_t e = scientific.find('e');
    digits[count++] = scientific[0];
    for (std::size_t i = 2; i < e; ++i) digits[count++] = scientific[i];
    const std::string_view exponentText = scientific.substr(e + 1);
    std::from_chars(exponentText.data() + 1, exponentText.data() + exponentText.size(), exponent);
    if (exponentText[0] == '-') exponent = -exponent;
  }
  while (count > 1 && digits[count - 1] == '0') --count;
  return GeneralOfDigits(out, std::string_view(digits, count), exponent);
}

}  // namespace tolvex
