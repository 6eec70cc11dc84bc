#include "engine/BuiltinComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Collider.h"
#include "engine/platform/Renderer.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterBuiltinComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Add<Text>("Text");
  r.Add<AudioSource>("AudioSource");
  r.Add<Renderer>("Renderer");
  r.Add<Collider>("Collider");
}

}  // namespace engine
