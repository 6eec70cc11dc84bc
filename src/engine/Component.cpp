/*
 * Links a component to its owner and to the current engine, which runs the enable and disable
 * changes and the routines.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

Component::~Component() = default;

// Owner, type name, lifecycle flags and slots keep their defaults, so a copy starts unattached and
// not yet awoken.
Component::Component(const Component& other)
    : Object(other), enabled_(other.enabled_), frameHooks_(other.frameHooks_) {}

Transform& Component::transform() const { return owner_->transform(); }

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_ != nullptr && owner_->ActiveInHierarchy() && !IsDestroyed();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an active owner only the flag changes, which lets ComponentRegistry::Create call this
  // before the component is attached.
  if (owner_ == nullptr || !owner_->ActiveInHierarchy() || IsDestroyed()) return;
  auto& engine = Engine::Current();
  if (enabled)
    engine.enable(*this);
  else
    engine.disable(*this);
}

RoutineId Component::StartRoutine(Routine routine) { return Engine::Current().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Engine::Current().StopRoutine(id); }
void Component::StopAllRoutines() { Engine::Current().StopRoutinesOf(*this); }

}  // namespace engine
