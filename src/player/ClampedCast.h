#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace tolvex {

// Floating-point values turned into integers. The plain conversion of a value outside the target type (NaN and the
// infinities included) is undefined, and such values arrive in texts from the server, so every conversion the
// change actions make goes through here.
class ClampedCast {
 public:
  ClampedCast() = delete;

  // The value cut toward zero, held to the range of I; NaN gives 0.
  template <std::integral I>
  static I TowardZero(double value) {
    if (std::isnan(value)) return 0;
    // The bounds as doubles: the lower one is exact; the upper one rounds up to a power of two, so anything at or
    // above it is out of range.
    constexpr double lowest = static_cast<double>(std::numeric_limits<I>::min());
    constexpr double beyond = static_cast<double>(std::numeric_limits<I>::max()) + 1.0;
    if (value >= beyond) return std::numeric_limits<I>::max();
    if (value <= lowest) return std::numeric_limits<I>::min();
    return static_cast<I>(value);
  }
};

}  // namespace tolvex
