#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Screen.h"

namespace engine {
class Engine;
class GameObject;
}

namespace tolvex {

// What running one command came to.
struct CommandOutcome {
  enum class Kind {
    Nothing,  // a blank line or a comment
    Done,     // the command ran (message: a touch the UI refused, if any); show the screen
    Refused,  // it named nothing that exists; nothing changed (message says why)
    Invalid,  // malformed (message says why)
    Note,     // a text to print in place of the screen (help)
    Quit,
  };
  Kind kind = Kind::Nothing;
  std::string message;
  bool wholeScreen = false;  // Done: show the whole screen even where only the changes are shown
};

// Runs the text front-end's commands against the engine:
//   tap [N|PATH]  type N|PATH TEXT  slide N|PATH VALUE  toggle N|PATH  back  wait SECONDS  screen  help  quit
// N is a number from the action list of the screen last shown (Shown): it names the object that screen listed
// under N, and when that object is no longer shown the command says so and touches nothing. PATH is an object's
// path as the screen writes it (ActionPath; quoted when it holds spaces, except for tap and toggle, which take
// the rest of the line). Control characters in a line are dropped before it runs. A touch lands as on the device,
// on what is drawn over its object (TouchAim::AsDrawn): a covered control receives nothing, what covers it takes
// the touch, and the outcome's message names it. Every touch and the back key are followed by the settle time of
// game time.
class CommandRunner {
 public:
  struct Settings {
    double settleSeconds = 0.5;
    // Called before every touch; returns true when it took the touch (a playing full-screen video
    // ends on a touch), which then reaches no UI control. Empty: every touch goes to the UI.
    std::function<bool()> onTap;
  };

  CommandRunner(engine::Engine& engine, Settings settings);
  CommandOutcome Run(std::string_view line);
  // The screen the player was last shown, which action numbers refer to.
  void Shown(Screen screen) { shown_ = std::move(screen); }
  // The last command as a transcript shows it, when that differs from what was typed (a password is masked);
  // empty otherwise.
  const std::string& Echo() const { return echo_; }

 private:
  struct Target;
  bool resolve(std::string_view spec, Target& target, CommandOutcome& outcome) const;
  CommandOutcome touch(const Target& target, const std::function<int(engine::GameObject&)>& deliver);
  void settle();

  engine::Engine& engine_;
  Settings settings_;
  std::string echo_;
  Screen shown_;
};

}  // namespace tolvex
