/*
 * Combines the control's own switch, its active state and the canvas groups into one answer,
 * asking the groups last.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::ConfigureSelectable(const Properties& settings) {
  interactable_ = settings.Bool("interactable", true);
}

}  // namespace engine
