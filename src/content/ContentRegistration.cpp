/*
 * Adds SpriteContainer to the component registry under the type key that Main defines for it.
 */
#include "content/ContentRegistration.h"

#include "content/SpriteContainer.h"
#include "core/Main.h"
#include "engine/ComponentRegistry.h"

namespace tolvex {

void RegisterContent(GameRegistry& registry) {
  registry.components.Add<SpriteContainer>(Main::SpritesContainerType);
}

}  // namespace tolvex
