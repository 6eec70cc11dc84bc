#include "core/DecimalText.h"

#include <charconv>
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
    whole = "0";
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

// The general form with at most 7 significant digits, always with "." as the decimal point: plain
// from 0.0001 to below 10,000,000 in magnitude, otherwise d.ddddddE+XX.
std::string DecimalText::General(float value) {
  std::string out;
  if (std::isnan(value)) {
    return "NaN";
  }
  if (std::isinf(value)) {
    return value < 0 ? "-Infinity" : "Infinity";
  }
  if (value == 0) {
    return "0";
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6);
  std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));  // [-]d.dddddde±XX
  if (scientific.front() == '-') {
    out += '-';
    scientific.remove_prefix(1);
  }
  const std::size_t e = scientific.find('e');
  std::string digits(1, scientific[0]);
  digits.append(scientific.substr(2, e - 2));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const std::string_view exponentText = scientific.substr(e + 1);
  int exponent = 0;
  std::from_chars(exponentText.data() + 1, exponentText.data() + exponentText.size(), exponent);
  if (exponentText[0] == '-') exponent = -exponent;

  if (exponent >= -4 && exponent < 7) {
    if (exponent < 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
      return out;
    }
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
      out += digits;
      out.append(integerDigits - digits.size(), '0');
    } else {
      out.append(digits, 0, integerDigits);
      out += '.';
      out.append(digits, integerDigits);
    }
    return out;
  }
  out += digits[0];
  if (digits.size() > 1) {
    out += '.';
    out.append(digits, 1);
  }
  out += 'E';
  out += exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}

}  // namespace tolvex
