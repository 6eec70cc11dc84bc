/*
 * Checks the double-precision vectors of MathUtils by value: arithmetic, interpolation, splitting
 * into whole and fractional parts, text and hash. Most inputs are chosen so that the results are
 * exact in binary or round to the same double, which is why plain equality is enough.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/MathUtils.h"

using Vector3d = tolvex::MathUtils::Vector3d;
using Vector2d = tolvex::MathUtils::Vector2d;

namespace {

TEST(MathUtils, Vector3dArithmetic) {
  const Vector3d a(1.0, 2.0, 3.0);
  const Vector3d b(1.5f, -2.0f, 0.25f);
  EXPECT_EQ(a + b, Vector3d(2.5, 0.0, 3.25));
  EXPECT_EQ(a - b, Vector3d(-0.5, 4.0, 2.75));
  EXPECT_EQ(a * 2.0, Vector3d(2.0, 4.0, 6.0));
  EXPECT_EQ(a / 2.0, Vector3d(0.5, 1.0, 1.5));
  EXPECT_EQ(Vector3d(int64_t{3}, int64_t{-4}, int64_t{0}).magnitude(), 5.0);
  EXPECT_EQ(Vector3d(7), Vector3d(7.0, 7.0, 7.0));
  EXPECT_EQ(Vector3d::one(), Vector3d(1));
  EXPECT_EQ(Vector3d::zero(), Vector3d());
  EXPECT_EQ(a.sqrMagnitude(), 14.0);
  EXPECT_TRUE(a.Equals(Vector3d(1.0, 2.0, 3.0)));
  EXPECT_FALSE(a.Equals(b));
  const Vector2d d = Vector2d(3.0f, 4.0f) - Vector2d(int64_t{1}, int64_t{1});
  EXPECT_EQ(d.x, 2.0);
  EXPECT_EQ(d.y, 3.0);
}

TEST(MathUtils, NormalizeAndLerp) {
  Vector3d v(0.0, 3.0, 4.0);
  v.Normalize();
  EXPECT_EQ(v, Vector3d(0.0, 0.6, 0.8));
  Vector3d zero;
  // A zero vector has no direction, so normalizing leaves it at zero instead of dividing by its
  // length and producing NaN.
  zero.Normalize();
  EXPECT_EQ(zero, Vector3d::zero());
  // The factor is not clamped to the range 0 to 1: a factor of 2 runs past the end point, to twice
  // the distance.
  EXPECT_EQ(Vector3d::Lerp(Vector3d(0.0, 0.0, 0.0), Vector3d(1.0, 2.0, 3.0), 2.0f), Vector3d(2.0, 4.0, 6.0));
  EXPECT_EQ(Vector3d(1.0, 1.0, 1.0).Lerp(Vector3d(3.0, 1.0, -1.0), 0.5f), Vector3d(2.0, 1.0, 0.0));
}

TEST(MathUtils, IntegralAndFractionalParts) {
  const Vector3d v(2.75, -2.75, std::nan(""));
  EXPECT_EQ(v.IntegralPart(), Vector3d(2.0, -2.0, 0.0));
  const Vector3d f = Vector3d(2.75, -2.75, 1e10).FractionalPart();
  // The whole part saturates at the 32-bit limits, so 1e10 loses only 2147483647 and keeps a
  // remainder far above 1.
  EXPECT_EQ(f, Vector3d(0.75, -0.75, 1e10 - 2147483647.0));
  EXPECT_EQ(Vector3d(-1e12, 0.0, 0.0).IntegralPart().x, -2147483648.0);
}

TEST(MathUtils, TextAndHash) {
  EXPECT_EQ(Vector3d(1.5, -2.0, 0.1).ToString(), "Vector3d(1.5,-2,0.1)");
  // Text carries at most 15 significant digits.
  EXPECT_EQ(Vector3d(1.0 / 3.0, 0.0, 0.0).ToString(), "Vector3d(0.333333333333333,0,0)");
  EXPECT_EQ(Vector3d(1.5, -2.0, 0.1).GetHashCode(), Vector3d(1.5, -2.0, 0.1).GetHashCode());
  EXPECT_NE(Vector3d(1.5, -2.0, 0.1).GetHashCode(), Vector3d(1.5, 2.0, 0.1).GetHashCode());
}

}  // namespace
