#pragma once

namespace engine {

class Collider;

// Implemented by a component that wants to hear of trigger volumes on its object: when another
// collider starts to overlap a trigger, keeps overlapping it at each fixed step, and stops.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
};

}  // namespace engine
