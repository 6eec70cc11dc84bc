#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace tolvex {

// Something the player can operate, as the screen lists it.
struct ScreenAction {
  int number = 0;            // its number for "tap N" etc.; 0 when it cannot be used now
  std::string kind;          // button, toggle, slider, input, tap
  std::string description;   // e.g. "\"OK\"", "on \"Music\"", "5 (0..10)"
  std::string reason;        // why it cannot be used now, e.g. "not interactable"
  std::string path;          // the path that names the object alone (ActionPath)
  engine::Ref<engine::GameObject> object;
};

// One shown root under the canvas and what it shows, in draw order.
struct ScreenSection {
  std::string root;
  std::vector<std::string> lines;
};

// What the player sees at one moment.
struct Screen {
  std::string scene;
  double time = 0;
  bool hasCanvas = false;
  bool inputOff = false;
  // The full-screen movie playing, if any (a touch ends it).
  std::string movie;
  std::vector<ScreenSection> sections;
  std::vector<ScreenAction> actions;

  // The usable action with that number, or nullptr.
  const ScreenAction* Action(int number) const {
    for (const auto& a : actions)
      if (a.number == number) return &a;
    return nullptr;
  }
};

}  // namespace tolvex
