#pragma once

#include "engine/Component.h"

namespace engine {

// Opacity and input for an object and everything under it: alpha multiplies the children's
// opacity; a group that is not interactable, or does not block input (it lets taps fall through),
// keeps the controls under it from being tapped.
class CanvasGroup : public Component {
 public:
  void Configure(const Properties& settings) override;

  float Alpha() const { return alpha_; }
  // Clamped to 0..1.
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

  // Over the object and its ancestors (enabled groups only).
  static bool AllowsInteraction(const GameObject& object);
  static bool ReceivesInput(const GameObject& object);
  static float EffectiveAlpha(const GameObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine
