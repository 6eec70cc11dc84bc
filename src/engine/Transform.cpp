/*
 * Converts placements between an object's local frame and the world by walking up its parents.
 * Position recurses to the root, applying each parent's accumulated scale and rotation to the
 * local offset, and SetPosition runs the same steps backwards. Nothing is cached, so a changed
 * ancestor shows in the next read.
 */
#include "engine/Transform.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Positive angles turn x towards y: (1, 0) by 90 degrees becomes about (0, 1). z passes through.
Vector3 rotateZ(Vector3 v, float degrees) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

// owner_ is left out, so the target stays tied to its own object and takes only the placement.
Transform& Transform::operator=(const Transform& other) {
  localPosition = other.localPosition;
  localEulerAngles = other.localEulerAngles;
  localScale = other.localScale;
  anchoredPosition = other.anchoredPosition;
  sizeDelta = other.sizeDelta;
  return *this;
}

Vector3 Transform::Position() const {
  const GameObject* parent = owner_->Parent();
  if (parent == nullptr) return localPosition;
  const Transform& pt = parent->transform();
  const Vector3 scale = pt.LossyScale();
  const Vector3 scaled{localPosition.x * scale.x, localPosition.y * scale.y, localPosition.z * scale.z};
  return pt.Position() + rotateZ(scaled, parent->transform().WorldRotationZ());
}

void Transform::SetPosition(Vector3 world) {
  const GameObject* parent = owner_->Parent();
  if (parent == nullptr) {
    localPosition = world;
    return;
  }
  const Transform& pt = parent->transform();
  const Vector3 scale = pt.LossyScale();
  // Undoes Position() in reverse order: subtract the parent's position, turn back, then divide by
  // scale. An axis with zero scale cannot be inverted and gets 0.
  const Vector3 local = rotateZ(world - pt.Position(), -parent->transform().WorldRotationZ());
  localPosition = {scale.x != 0 ? local.x / scale.x : 0, scale.y != 0 ? local.y / scale.y : 0,
                   scale.z != 0 ? local.z / scale.z : 0};
}

float Transform::WorldRotationZ() const {
  float angle = 0;
  for (const GameObject* o = owner_; o != nullptr; o = o->Parent()) angle += o->transform().localEulerAngles.z;
  return angle;
}

float Transform::RotationZ() const {
  // fmod keeps the sign, so -450 becomes -90 and then 270.
  float a = std::fmod(localEulerAngles.z, 360.0f);
  if (a < 0) a += 360.0f;
  return a;
}

Vector3 Transform::LossyScale() const {
  Vector3 s = localScale;
  for (const GameObject* p = owner_->Parent(); p != nullptr; p = p->Parent()) {
    const Vector3& ps = p->transform().localScale;
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
  }
  return s;
}

}  // namespace engine
