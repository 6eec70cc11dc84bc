/*
 * Ties the type names used in scene data to their C++ component classes in the engine's registry,
 * adding four directly and leaving the sound and effect components to their own registration
 * functions.
 */
#include "core/GameComponents.h"

#include "core/CustomDefineTester.h"
#include "core/DeveloperDebug.h"
#include "core/EffectComponents.h"
#include "core/Main.h"
#include "core/SoundComponents.h"
#include "core/SplashController.h"
#include "engine/ComponentRegistry.h"

namespace tolvex {

void RegisterGameComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Add<Main>("Main");
  registry.Add<SplashController>("SplashController");
  registry.Add<DeveloperDebug>("DeveloperDebug");
  registry.Add<CustomDefineTester>("CustomDefineTester");
  RegisterSoundComponents();
  RegisterEffectComponents();
}

}  // namespace tolvex
