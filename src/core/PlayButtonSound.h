#pragma once

#include "engine/Component.h"

namespace tolvex {

// The key-press sound of a button: scene data binds OnclickButton to the button's clicks
// ("onClick: [{component: PlayButtonSound, operation: OnclickButton}]").
class PlayButtonSound : public engine::Component {
 public:
  PlayButtonSound() = default;
  PlayButtonSound(const PlayButtonSound& other) = default;

  // Plays UI_keyboard_press: no loop, no position, no delay, no mixer group.
  void OnclickButton();
};

}  // namespace tolvex
