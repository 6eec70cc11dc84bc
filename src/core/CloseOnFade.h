#pragma once

#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace tolvex {

// The base of the popups that close when the player taps the dimmed background behind them. The
// popup's Init sets `_popup` to its root and then calls SetFadeTrigger with its close handler.
class CloseOnFade {
 public:
  // Adds a click trigger to the child "Image_BackFade" of `fadeParent` (of `_popup` when none is
  // given) that runs `onTapAction`; closing, its sound and any other effect are the action's work.
  // Each call adds one more trigger. Throws UIObjectMissing when the background is missing.
  void SetFadeTrigger(engine::Delegate<> onTapAction, engine::GameObject* fadeParent = nullptr);

 protected:
  CloseOnFade() = default;
  ~CloseOnFade() = default;

  engine::Ref<engine::GameObject> _popup;
};

}  // namespace tolvex
