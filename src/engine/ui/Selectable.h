#pragma once

#include "engine/Component.h"
#include "engine/input/PointerEvents.h"

namespace engine {

// The base of the controls a player operates (buttons, toggles, sliders, input fields). A control
// takes the press on its object itself, so the press does not reach the objects behind it, and
// acts only while it is interactable and no canvas group above it forbids interaction.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Interactable, active and enabled, and allowed by every canvas group above.
  bool IsInteractable() const;

  void OnPointerDown(const PointerEventData&) override {}
  void OnPointerUp(const PointerEventData&) override {}

 protected:
  Selectable() = default;
  Selectable(const Selectable&) = default;
  // Reads "interactable" (the registry reads "enabled").
  void ConfigureSelectable(const Properties& settings);

 private:
  bool interactable_ = true;
};

}  // namespace engine
