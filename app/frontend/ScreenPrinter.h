#pragma once

#include <string>
#include <vector>

#include "Screen.h"

namespace engine {
class Engine;
}

namespace tolvex {

// Reads the screen from the running scene and writes it as text. The text form is stable (the
// README documents it; scripted runs and tests compare it):
//
//   === SCENE  t=SECONDS ===
//   ROOT                          one block per shown root under "Canvas", in draw order
//     text line                   visible texts, rich-text markup stripped
//     [sprite]                    visible images ("[sprite 40%]" partly filled, "[sprite grey]")
//     (particles NAME)            playing particle effects
//   Actions                       "Actions (UI input is off)" while the dispatcher is off
//     N  KIND DESCRIPTION  PATH   usable now
//     -  KIND DESCRIPTION (REASON)  PATH
//   Happened                      only when the platform journal has new lines
//     line
class ScreenPrinter {
 public:
  static Screen Capture(const engine::Engine& engine);
  static std::string Render(const Screen& screen, const std::vector<std::string>& happened);
  // What changed from `before` to `after`, for a person at a terminal:
  //   === SCENE  t=SECONDS ===
  //   Texts                         texts that went ("- ROOT  text") and came ("+ ROOT  text"); a changed text both
  //   Actions                       "went", "new" or "changed" (its number or what it says), then the action line
  //   Happened
  // "(nothing changed on the screen; ...)" when neither texts nor actions did.
  static std::string RenderChanges(const Screen& before, const Screen& after, const std::vector<std::string>& happened);
  // The journal lines with each repeat folded into its first: "sound: Wheel_Spin_Loop x12".
  static std::vector<std::string> Fold(const std::vector<std::string>& happened);
};

}  // namespace tolvex
