/*
 * Reads a collider's rectangle from settings, registers it with the physics world while it is
 * enabled, and passes its fixed updates on to that world.
 */
#include "engine/platform/Collider.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/platform/PhysicsWorld.h"

namespace engine {

namespace {
Vector2 pairSetting(const Properties& settings, std::string_view key) {
  const auto v = settings.Floats(key);
  if (v.size() != 2) throw std::runtime_error("the collider's " + std::string(key) + " needs two numbers");
  return {v[0], v[1]};
}
}  // namespace

// Without their keys, size and centre keep their earlier values, but the trigger flag goes back to
// false.
void Collider::Configure(const Properties& settings) {
  if (settings.Has("size")) size_ = pairSetting(settings, "size");
  if (settings.Has("center")) center_ = pairSetting(settings, "center");
  trigger_ = settings.Bool("isTrigger", false);
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Current().Remove(*this); }

void Collider::FixedUpdate() { PhysicsWorld::Current().Step(); }

WorldRect Collider::Bounds() const {
  // The fallback size is read on each call, so a later change of sizeDelta shows at once.
  return WorldRect::Of(gameObject(), center_, size_.value_or(gameObject().transform().sizeDelta));
}

}  // namespace engine
