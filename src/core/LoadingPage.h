#pragma once

#include "core/ITimerManager.h"
#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace tolvex {

// The page of the short loading scene between two states: its bar fills with the frames' game
// time, full after the one second the detour waits there.
class LoadingPage : public UIElement {
 public:
  void Init() override;
  void Update() override;
  void Show() override;
  void Hide() override;
  void Dispose() override {}

 private:
  void WaitSound(const TimerParameters& param);

  engine::Ref<engine::GameObject> _page;
  engine::Ref<engine::Image> _sliderLoading;
};

}  // namespace tolvex
