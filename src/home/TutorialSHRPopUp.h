#pragma once

#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Toggle.h"

namespace tolvex {

// The trade wheel's hint on hourly commission. Got it with the toggle on keeps it from showing
// again ("shr").
class TutorialSHRPopUp : public UIElement {
 public:
  static constexpr const char* DontShowKey = "shr";
  static constexpr const char* DontShowValue = "notshow";

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override {}

  void OnClickButtonGotIt();

 private:
  engine::Ref<engine::GameObject> _root;
  engine::Ref<engine::Toggle> _toggle;
};

}  // namespace tolvex
