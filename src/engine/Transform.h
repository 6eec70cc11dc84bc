#pragma once

#include "engine/Vector.h"

namespace engine {

class GameObject;

// Placement of an object relative to its parent: position, rotation (Euler degrees), scale, and
// for UI rectangles the anchored position and size. World values compose the parents' placements
// in the plane (rotation about z only); that is all the UI and the sound sources need.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform& other);

  Vector3 localPosition;
  Vector3 localEulerAngles;
  Vector3 localScale = Vector3::One();
  Vector2 anchoredPosition;
  Vector2 sizeDelta;

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  // The angle about z, read as 0 to 360.
  float RotationZ() const;
  // The sum of the angles about z from the root down to this object.
  float WorldRotationZ() const;
  void SetRotationZ(float degrees) { localEulerAngles.z = degrees; }
  Vector3 LossyScale() const;

 private:
  GameObject* owner_;
};

}  // namespace engine
