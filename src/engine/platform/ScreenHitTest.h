#pragma once

#include <optional>

#include "engine/Vector.h"

namespace engine {

class Collider;
class GameObject;

// What a ray from the main camera hit.
struct RaycastHit {
  GameObject* object = nullptr;
  Collider* collider = nullptr;
  Vector3 point;          // in the world, on the collider's plane
  Vector2 textureCoord;   // (u, v) from 0 to 1 across the collider's rectangle, (0, 0) bottom-left
};

// Hit tests of screen points (see MainCamera for the view and WorldRect for where things are).
class ScreenHitTest {
 public:
  // Whether the point lies within the object's UI rectangle (edges included).
  static bool RectContainsScreenPoint(const GameObject& rectObject, Vector2 screenPoint);
  // The nearest active collider under the point (smallest z; of equal ones, the first to have
  // become active), or nothing.
  static std::optional<RaycastHit> Raycast(Vector2 screenPoint);
};

}  // namespace engine
