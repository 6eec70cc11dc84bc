#include "engine/BuiltinComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterBuiltinComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Add<Text>("Text");
}

}  // namespace engine
