#pragma once

#include "core/ITimerManager.h"
#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace tolvex {

// The popup shown when the client version is older than the server's. It cannot be closed: its one button opens
// the store page, a moment after the tap so the key sound is heard.
class FailVarsionPopUp : public UIElement {
 public:
  static constexpr float StoreDelaySeconds = 0.2f;

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override;

  void OnClickButtonCollect();
  void OnClickButtonCollectCont(const TimerParameters& param);

 private:
  engine::Ref<engine::GameObject> _popup;
  engine::Ref<engine::Button> _buttonCollect;
};

}  // namespace tolvex
