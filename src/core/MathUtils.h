#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tolvex {

// Double-precision vectors for positions that outgrow single precision.
class MathUtils {
 public:
  MathUtils() = delete;

  struct Vector3d {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Vector3d() = default;
    constexpr Vector3d(double x, double y, double z) : x(x), y(y), z(z) {}
    constexpr Vector3d(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3d(int64_t x, int64_t y, int64_t z)
        : x(static_cast<double>(x)), y(static_cast<double>(y)), z(static_cast<double>(z)) {}
    constexpr explicit Vector3d(int32_t all) : x(all), y(all), z(all) {}

    static constexpr Vector3d one() { return {1.0, 1.0, 1.0}; }
    static constexpr Vector3d zero() { return {0.0, 0.0, 0.0}; }

    // Each component cut toward zero through a 32-bit integer (saturating; NaN gives 0).
    Vector3d IntegralPart() const;
    Vector3d FractionalPart() const;

    double magnitude() const;
    double sqrMagnitude() const;
    // Divides by the magnitude in place; the zero vector stays as it is.
    void Normalize();

    // from + (to - from) * time, with `time` not clamped.
    static Vector3d Lerp(const Vector3d& from, const Vector3d& to, float time);
    Vector3d Lerp(const Vector3d& to, float time) const { return Lerp(*this, to, time); }

    std::string ToString() const;  // "Vector3d(x,y,z)"
    size_t GetHashCode() const;
    bool Equals(const Vector3d& other) const { return *this == other; }

    Vector3d operator+(const Vector3d& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3d operator-(const Vector3d& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3d operator*(double d) const { return {x * d, y * d, z * d}; }
    Vector3d operator/(double d) const { return {x / d, y / d, z / d}; }
    bool operator==(const Vector3d& o) const { return x == o.x && y == o.y && z == o.z; }
  };

  struct Vector2d {
    double x = 0;
    double y = 0;

    constexpr Vector2d() = default;
    constexpr Vector2d(double x, double y) : x(x), y(y) {}
    constexpr Vector2d(float x, float y) : x(x), y(y) {}
    constexpr Vector2d(int64_t x, int64_t y) : x(static_cast<double>(x)), y(static_cast<double>(y)) {}

    Vector2d operator-(const Vector2d& o) const { return {x - o.x, y - o.y}; }
  };
};

}  // namespace tolvex
