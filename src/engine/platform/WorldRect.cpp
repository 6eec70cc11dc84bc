/*
 * Places objects in the world and does the geometry of turned rectangles. frameOf combines the
 * transforms from the root down, Of builds a rectangle from that frame, and the tests then work on
 * centre, size and angle alone. Frames are worked out anew on each call, so a rectangle does not
 * follow an object that moves later.
 */
#include "engine/platform/WorldRect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Slack in world units, so that rounding does not make a point on an edge, or two touching
// rectangles, miss.
constexpr float kEpsilon = 1e-4f;

Vector2 turned(Vector2 v, float degrees) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  // Positive angles turn counterclockwise: (1, 0) by 90 degrees becomes (0, 1).
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

struct Frame {
  Vector3 pivot;
  float angle = 0;
  Vector2 scale{1, 1};
};

// The world frame of an object: where its pivot is, how it is turned and scaled.
Frame frameOf(const GameObject& object) {
  const Transform& t = object.transform();
  const Vector3 local{t.localPosition.x + t.anchoredPosition.x, t.localPosition.y + t.anchoredPosition.y,
                      t.localPosition.z};
  const Vector2 ownScale{t.localScale.x, t.localScale.y};
  const GameObject* parent = object.Parent();
  if (parent == nullptr) return {local, t.localEulerAngles.z, ownScale};
  const Frame p = frameOf(*parent);
  // The offset is scaled before it is turned, since the scale runs along the parent's own axes.
  // With a parent at (10, 0), scale 2 and angle 90, a local (1, 0) becomes (2, 0), then (0, 2),
  // and the pivot lands at (10, 2). Depth adds up unscaled.
  const Vector2 offset = turned({local.x * p.scale.x, local.y * p.scale.y}, p.angle);
  return {{p.pivot.x + offset.x, p.pivot.y + offset.y, p.pivot.z + local.z},
          p.angle + t.localEulerAngles.z,
          {p.scale.x * ownScale.x, p.scale.y * ownScale.y}};
}

std::array<Vector2, 4> corners(const WorldRect& r) {
  const Vector2 hx = turned({r.Size().x / 2, 0}, r.Angle());
  const Vector2 hy = turned({0, r.Size().y / 2}, r.Angle());
  const Vector2 c = r.Center();
  return {c - hx - hy, c + hx - hy, c + hx + hy, c - hx + hy};
}

// Whether the corners of both rectangles, projected on the axis, leave a gap between them.
bool separatedOn(Vector2 axis, const std::array<Vector2, 4>& a, const std::array<Vector2, 4>& b) {
  auto span = [&](const std::array<Vector2, 4>& points) {
    float lo = dot(points[0], axis), hi = lo;
    for (const Vector2& p : points) {
      lo = std::min(lo, dot(p, axis));
      hi = std::max(hi, dot(p, axis));
    }
    return std::pair{lo, hi};
  };
  const auto [aLo, aHi] = span(a);
  const auto [bLo, bHi] = span(b);
  return aHi < bLo - kEpsilon || bHi < aLo - kEpsilon;
}
}  // namespace

// A mirrored object has a negative scale and so a negative size; the absolute value keeps the half
// extents in Contains valid.
WorldRect::WorldRect(Vector2 center, Vector2 size, float angleDegrees)
    : center_(center), size_{std::abs(size.x), std::abs(size.y)}, angle_(angleDegrees) {}

WorldRect WorldRect::Of(const GameObject& object) { return Of(object, {0, 0}, object.transform().sizeDelta); }

WorldRect WorldRect::Of(const GameObject& object, Vector2 offset, Vector2 size) {
  const Frame f = frameOf(object);
  const Vector2 shift = turned({offset.x * f.scale.x, offset.y * f.scale.y}, f.angle);
  return WorldRect({f.pivot.x + shift.x, f.pivot.y + shift.y}, {size.x * f.scale.x, size.y * f.scale.y}, f.angle);
}

Vector3 WorldRect::PivotOf(const GameObject& object) { return frameOf(object).pivot; }

Vector2 WorldRect::toLocal(Vector2 point) const { return turned(point - center_, -angle_); }

bool WorldRect::Contains(Vector2 point) const {
  const Vector2 local = toLocal(point);
  return std::abs(local.x) <= size_.x / 2 + kEpsilon && std::abs(local.y) <= size_.y / 2 + kEpsilon;
}

bool WorldRect::Overlaps(const WorldRect& other) const {
  // Separating axis test: two rectangles are apart exactly when a gap shows along a side direction
  // of one of them, so these four axes are enough. The axes have unit length, which keeps kEpsilon
  // a world distance.
  const auto a = corners(*this), b = corners(other);
  for (const float angle : {angle_, other.angle_})
    for (const Vector2 axis : {turned({1, 0}, angle), turned({0, 1}, angle)})
      if (separatedOn(axis, a, b)) return false;
  return true;
}

Vector2 WorldRect::UnitPosition(Vector2 point) const {
  const Vector2 local = toLocal(point);
  // The local origin is the centre, hence the + 0.5: at width 4, a local x of -2 gives 0 and 1
  // gives 0.75. A side of zero length gives 0.5 instead of dividing by zero.
  return {size_.x > 0 ? local.x / size_.x + 0.5f : 0.5f, size_.y > 0 ? local.y / size_.y + 0.5f : 0.5f};
}

}  // namespace engine
