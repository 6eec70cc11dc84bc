#pragma once

#include "core/ITimerManager.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace tolvex {

// The popup shown while the server does not let this device play the account (it is in play elsewhere). It
// follows every play verdict of the network service and cannot be closed; its button asks the server again.
class AnotherGameStartedPopUp : public UIElement {
 public:
  static constexpr const char* InfoText = "Temporarily lost connection";
  static constexpr float RetryDelaySeconds = 0.2f;

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override;

  void OnEvent_CheckIsCanPlay();
  void OnClickTryAgain();
  void OnClickTryAgainCont(const TimerParameters& param);

 private:
  engine::Ref<engine::GameObject> _canvas;
  engine::Ref<engine::GameObject> _popup;
  engine::Ref<engine::Button> _buttonReconnect;
  Subscriptions _subs;
};

}  // namespace tolvex
