/*
 * Turns screen points into world points through the main camera and tests them against world
 * rectangles. Raycast scans every active collider and keeps the best hit so far.
 */
#include "engine/platform/ScreenHitTest.h"

#include "engine/GameObject.h"
#include "engine/platform/Collider.h"
#include "engine/platform/MainCamera.h"
#include "engine/platform/PhysicsWorld.h"
#include "engine/platform/WorldRect.h"

namespace engine {

bool ScreenHitTest::RectContainsScreenPoint(const GameObject& rectObject, Vector2 screenPoint) {
  return WorldRect::Of(rectObject).Contains(MainCamera::ScreenToWorldPoint(screenPoint));
}

std::optional<RaycastHit> ScreenHitTest::Raycast(Vector2 screenPoint) {
  const Vector2 world = MainCamera::ScreenToWorldPoint(screenPoint);
  std::optional<RaycastHit> nearest;
  for (Collider* collider : PhysicsWorld::Current().Colliders()) {
    const WorldRect bounds = collider->Bounds();
    if (!bounds.Contains(world)) continue;
    const float depth = WorldRect::PivotOf(collider->gameObject()).z;
    // A tie keeps the earlier hit: with depths 2, -1 and -1 in list order, the second collider
    // wins. Depth is the z of the object's pivot.
    if (nearest && nearest->point.z <= depth) continue;
    nearest = RaycastHit{&collider->gameObject(), collider, {world.x, world.y, depth}, bounds.UnitPosition(world)};
  }
  return nearest;
}

}  // namespace engine
