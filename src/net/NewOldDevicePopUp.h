#pragma once

#include "core/CloseOnFade.h"
#include "core/UIElement.h"

namespace tolvex {

// Asks whether this is the device that holds the account (show a link code) or the one it moves to (enter it).
class NewOldDevicePopUp : public CloseOnFade, public UIElement {
 public:
  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override {}

  void OnClickButtonOldDevice();
  void OnClickButtonNewDevice();
  void OnClickButtonClose();
};

}  // namespace tolvex
