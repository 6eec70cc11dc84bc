#pragma once

#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace tolvex {

// The request to rate the game in the store. Its background does not close it; once the player goes to rate,
// this save is not asked again.
class RateAndroidPopUp : public UIElement {
 public:
  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override {}

  void OnClickButtonCancel();
  void OnClickButtonRate();

 private:
  engine::Ref<engine::GameObject> _popup;
};

}  // namespace tolvex
