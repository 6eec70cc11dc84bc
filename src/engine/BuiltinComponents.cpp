/*
 * Fills the process-wide component registry with the engine's own types, each under the name that
 * scene data uses for it. ComponentRegistry::Create later looks a type up by that name, so this
 * has to run before the first such component is built.
 */
#include "engine/BuiltinComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Collider.h"
#include "engine/platform/Renderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RecyclingScrollView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UILineRenderer.h"

namespace engine {

void RegisterBuiltinComponents() {
  auto& r = ComponentRegistry::Instance();
  // The string is the lookup key: Create throws for a name it can't find, so changing one here
  // breaks data that still uses the old name.
  r.Add<Text>("Text");
  r.Add<AudioSource>("AudioSource");
  r.Add<Renderer>("Renderer");
  r.Add<Collider>("Collider");
  r.Add<Image>("Image");
  r.Add<Button>("Button");
  r.Add<Toggle>("Toggle");
  r.Add<ToggleGroup>("ToggleGroup");
  r.Add<Slider>("Slider");
  r.Add<InputField>("InputField");
  r.Add<ScrollRect>("ScrollRect");
  r.Add<RecyclingScrollView>("RecyclingScrollView");
  r.Add<CanvasGroup>("CanvasGroup");
  r.Add<Outline>("Outline");
  r.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  r.Add<UILineRenderer>("UILineRenderer");
  r.Add<Animator>("Animator");
  r.Add<ParticleSystem>("ParticleSystem");
  // Operations live in their type's entry, so FindOperation needs both names, here
  // "ParticleSystem" and "Play".
  r.AddOperation<ParticleSystem>("ParticleSystem", "Play", &ParticleSystem::Play);
  r.AddOperation<ParticleSystem>("ParticleSystem", "Stop", &ParticleSystem::Stop);
  r.Add<EventTrigger>("EventTrigger");
  r.Add<EventSystem>("EventSystem");
}

}  // namespace engine
