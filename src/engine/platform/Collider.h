#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/platform/WorldRect.h"

namespace engine {

// A rectangle of the object that rays hit (ScreenHitTest::Raycast) and that, as a trigger volume,
// reports other colliders entering, staying in and leaving it (PhysicsWorld).
//
// Scene settings: size ([w, h]; default: the object's sizeDelta), center ([x, y] from the pivot;
// default 0, 0), isTrigger (default false).
class Collider : public Component {
 public:
  void Configure(const Properties& settings) override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger) { trigger_ = trigger; }
  // Empty: the object's sizeDelta.
  void SetSize(std::optional<Vector2> size) { size_ = size; }
  void SetCenter(Vector2 center) { center_ = center; }
  // Where the collider is now.
  WorldRect Bounds() const;

 private:
  std::optional<Vector2> size_;
  Vector2 center_;
  bool trigger_ = false;
};

}  // namespace engine
