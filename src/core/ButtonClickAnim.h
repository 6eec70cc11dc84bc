#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace tolvex {

// A short press flash on the button of its object. Enabling the component starts it: the UI input
// dispatcher is switched off and the button made non-interactable; the button and its
// "FrontImage" child grow while the front image fades out (1/7 s), then the component disables
// itself, switches the dispatcher back on and sets the button's interactable state to
// enableAfterFinish. Scene data starts the flash through the operation Flash.
//
// Scene settings: enableAfterFinish (default true), enabled (a flash runs when the component
// starts enabled).
class ButtonClickAnim : public engine::Component {
 public:
  ButtonClickAnim() = default;
  // A copy finds its own button and front image when it wakes, and its own dispatcher when enabled.
  ButtonClickAnim(const ButtonClickAnim& other) = default;

  void Configure(const engine::Properties& settings) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  // Starts the flash (enables the component).
  void Flash() { SetEnabled(true); }

  engine::Ref<engine::Image> frontImg;
  engine::Ref<engine::Button> thisButton;
  bool enableAfterFinish = true;
  engine::Ref<engine::GameObject> eventSystemGO;

 private:
  void ResetValues(bool state);
};

}  // namespace tolvex
