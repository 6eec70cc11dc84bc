/*
 * Implements the double-precision vector's splitting, length, interpolation and text form. The
 * fractional part is derived from the integral part, and the hash from the text, so a change to
 * either source changes both results.
 */
#include "core/MathUtils.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

namespace tolvex {

namespace {

double IntegralOf(double value) {
  if (std::isnan(value)) return 0;
  // The limits are handled before the cast because converting an out-of-range double to int32_t is
  // undefined.
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

std::string GeneralText(double value) {
  char buf[64];
  // Fifteen significant digits fit easily in 64 characters, so the result's error code needs no
  // check.
  const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  return std::string(buf, result.ptr);
}

}  // namespace

MathUtils::Vector3d MathUtils::Vector3d::IntegralPart() const { return {IntegralOf(x), IntegralOf(y), IntegralOf(z)}; }

// Keeps the sign: -2.75 splits into -2 and -0.75.
MathUtils::Vector3d MathUtils::Vector3d::FractionalPart() const { return *this - IntegralPart(); }

double MathUtils::Vector3d::sqrMagnitude() const { return x * x + y * y + z * z; }

double MathUtils::Vector3d::magnitude() const { return std::sqrt(sqrMagnitude()); }

void MathUtils::Vector3d::Normalize() {
  const double length = magnitude();
  // Avoids dividing by zero, which would turn the components into NaN.
  if (length == 0) return;
  x /= length;
  y /= length;
  z /= length;
}

MathUtils::Vector3d MathUtils::Vector3d::Lerp(const Vector3d& from, const Vector3d& to, float time) {
  return from + (to - from) * static_cast<double>(time);
}

std::string MathUtils::Vector3d::ToString() const {
  return "Vector3d(" + GeneralText(x) + "," + GeneralText(y) + "," + GeneralText(z) + ")";
}

size_t MathUtils::Vector3d::GetHashCode() const { return std::hash<std::string>{}(ToString()); }

}  // namespace tolvex
