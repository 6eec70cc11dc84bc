/*
 * Gives the engine the two sound components under the names scene data uses, and ties the button's
 * operation name to the method it runs.
 */
#include "core/SoundComponents.h"

#include "core/PlayButtonSound.h"
#include "core/SoundHolderComponent.h"
#include "engine/ComponentRegistry.h"

namespace tolvex {

void RegisterSoundComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Add<SoundHolderComponent>("SoundHolderComponent");
  registry.Add<PlayButtonSound>("PlayButtonSound");
  registry.AddOperation<PlayButtonSound>("PlayButtonSound", "OnclickButton", &PlayButtonSound::OnclickButton);
}

}  // namespace tolvex
