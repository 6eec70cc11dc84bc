/*
 * Finds the dispatcher by walking the engine's root objects in order and taking the first active
 * and enabled one.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/WidgetSettings.h"

namespace engine {

void EventSystem::Configure(const Properties& settings) {
  CheckSettingKeys(settings, "EventSystem", {});
}

EventSystem* EventSystem::Current() {
  // Engine::Current() is reached only once an engine is known to exist.
  if (!Engine::HasCurrent()) return nullptr;
  for (const auto& root : Engine::Current().Roots()) {
    if (root->IsDestroyed()) continue;
    for (EventSystem* system : root->GetComponentsInChildren<EventSystem>())
      if (system->IsActiveAndEnabled()) return system;
  }
  return nullptr;
}

}  // namespace engine
