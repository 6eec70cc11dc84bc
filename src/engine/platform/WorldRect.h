#pragma once

#include "engine/Vector.h"

namespace engine {

class GameObject;

// A rectangle in the world plane (x, y), possibly turned about z: the shape that hit tests, rays
// and trigger volumes work with.
//
// Placement model: an object's pivot sits at its local position plus its anchored position, in its
// parent's frame (scaled by the parent's scale and turned by its angle about z), up to the scene
// root, whose frame is the world. A UI rectangle is centred on its pivot, sizeDelta wide and high
// times its scale, and turned with it.
class WorldRect {
 public:
  WorldRect(Vector2 center, Vector2 size, float angleDegrees = 0);

  // The UI rectangle of an object.
  static WorldRect Of(const GameObject& object);
  // A rectangle of `size` (before scaling) centred `offset` from the object's pivot, in its frame.
  static WorldRect Of(const GameObject& object, Vector2 offset, Vector2 size);
  // The object's pivot in the world; z is its depth (local z values added up).
  static Vector3 PivotOf(const GameObject& object);

  Vector2 Center() const { return center_; }
  Vector2 Size() const { return size_; }
  float Angle() const { return angle_; }

  // Edges count as inside.
  bool Contains(Vector2 point) const;
  // True when the two share at least one point.
  bool Overlaps(const WorldRect& other) const;
  // Where a point lies in the rectangle's own frame, from (0, 0) at its bottom-left corner to
  // (1, 1) at its top-right corner (outside values for points outside).
  Vector2 UnitPosition(Vector2 point) const;

 private:
  Vector2 toLocal(Vector2 point) const;

  Vector2 center_;
  Vector2 size_;
  float angle_;
};

}  // namespace engine
