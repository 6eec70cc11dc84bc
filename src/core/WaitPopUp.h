#pragma once

#include <string>

#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tolvex {

// "Please wait" with a spinning image, shown while the server link reconnects or a request that
// asks for it waits for its answer.
class WaitPopUp : public UIElement {
 public:
  static constexpr const char* DefaultText = "Please wait";
  // Degrees per frame, clockwise on the screen; not scaled by the frame's time.
  static constexpr float TurnPerFrame = -3.0f;

  void Init() override;
  void Update() override;
  void Show() override;
  void Hide() override;
  void Dispose() override {}

  // Shows the registered wait popup through the UI service, then sets this popup's label.
  void ShowText(const std::string& s);

 private:
  engine::Ref<engine::GameObject> _popup;
  engine::Ref<engine::Image> _imageRotate;
  engine::Ref<engine::Text> _textWait;
  bool _isActive = false;
};

}  // namespace tolvex
