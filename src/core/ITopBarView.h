#pragma once

namespace engine {
class GameObject;
}

namespace tolvex {

// What pages below the home screen ask of the top bar (`POPUP_MAIN`, found through the UI service and cast to
// this): the Tolvex cash count-up's start, the crown panel when another page takes the screen, and the cash panel
// that flying money lands on or leaves from.
class ITopBarView {
 public:
  virtual ~ITopBarView() = default;

  // Stores the player's current Tolvex cash as the start of the next cash count-up.
  virtual void SetDegCash() = 0;
  virtual void ActivateCrown(bool active) = 0;
  // Pins the bar on its cash panel until its next regular swap; taps on it are ignored until then.
  virtual void GetCash() = 0;
  // The cash text (`textTolvexCashCount`) money flies to or from; none while the bar has no widgets.
  virtual engine::GameObject* CashText() = 0;
};

}  // namespace tolvex
