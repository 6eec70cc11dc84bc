#pragma once

#include "engine/Component.h"
#include "engine/FreshOnCopy.h"
#include "engine/Delegate.h"
#include "engine/Event.h"
#include "engine/platform/Collider.h"
#include "engine/platform/TriggerListener.h"

namespace tolvex {

using ChangeTrigger = engine::Delegate<engine::Collider&>;

// Relays the trigger-volume notifications on its object (another body entering, staying in and
// leaving it) to code events, each with the other body's collider.
class TriggererEvent : public engine::Component, public engine::TriggerListener {
 public:
  TriggererEvent() = default;
  // A copy starts without subscribers.
  TriggererEvent(const TriggererEvent& other) = default;

  void Configure(const engine::Properties& settings) override;
  void OnDestroy() override;

  void OnTriggerEnter(engine::Collider& other) override { onTriggerEnter.Raise(other); }
  void OnTriggerExit(engine::Collider& other) override { onTriggerExit.Raise(other); }
  void OnTriggerStay(engine::Collider& other) override { onTriggerStay.Raise(other); }

  engine::FreshOnCopy<engine::Event<engine::Collider&>> onTriggerEnter;
  engine::FreshOnCopy<engine::Event<engine::Collider&>> onTriggerExit;
  engine::FreshOnCopy<engine::Event<engine::Collider&>> onTriggerStay;
};

}  // namespace tolvex
