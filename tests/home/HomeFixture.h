#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/MM.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/GameServicesFixture.h"

namespace hometest {

// The game's services offline, with one of the game's canvases loaded and its state entered; frames, touches
// and the widgets by their paths under the canvas.
class HomeTest : public playertest::GameServicesTest {
 protected:
  void enterOffline(const std::string& canvas, tolvex::Enumerators::ApplicationState state) {
    startOffline();
    enter(canvas, state);
  }
  // Frames of `step` seconds for `seconds` in all.
  void run(double seconds, double step = 0.005) {
    for (double t = 0; t < seconds - 1e-9; t += step) frame(step);
  }
  // A touch that hits nothing: pressed in the next frame, released in the one after.
  void tapAnywhere() {
    engine::Input::PressPointer({0, 0});
    engine::Input::ReleasePointer({0, 0});
    frame(0.001);
    frame(0.001);
  }
  // An object by its path under the canvas.
  static engine::GameObject& at(const std::string& path) {
    engine::GameObject* found = engine::GameObject::Find("Canvas")->FindChild(path);
    if (found == nullptr) throw std::runtime_error("no object " + path);
    return *found;
  }
  static std::string text(const std::string& path) { return at(path).GetComponent<engine::Text>()->PlainText(); }
  static bool shown(const std::string& path) { return at(path).ActiveInHierarchy(); }
  static bool clickable(const std::string& path) { return at(path).GetComponent<engine::Button>()->IsInteractable(); }
};

}  // namespace hometest
