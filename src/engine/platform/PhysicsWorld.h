#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/platform/Collider.h"

namespace engine {

// The active colliders of the running engine, for rays and trigger volumes. Once per fixed step it
// checks every pair of them of which at least one is a trigger: a pair that starts to overlap gets
// OnTriggerEnter, one that still overlaps OnTriggerStay, one that no longer does OnTriggerExit. Both objects of a
// pair hear of it, each with the other's collider, through their TriggerListener components. A
// collider that is disabled or destroyed leaves its pairs without an exit notification.
class PhysicsWorld {
 public:
  static PhysicsWorld& Current();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  // Runs the check of the current fixed step; further calls within the same step do nothing.
  void Step();
  // The active colliders, in the order they became active.
  std::vector<Collider*> Colliders() const;

 private:
  struct Pair {
    Ref<Collider> a, b;
    std::pair<uint64_t, uint64_t> ids;
  };
  enum class Notice { Enter, Stay, Exit };
  static void notify(Collider& self, Collider& other, Notice notice);

  std::vector<Ref<Collider>> colliders_;
  std::vector<Pair> pairs_;
  double lastStep_ = -1;
};

}  // namespace engine
