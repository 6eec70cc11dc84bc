#pragma once

#include <functional>
#include <string>
#include <string_view>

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
};

// Runs the text front-end's commands against the engine:
//   tap [N|PATH]  type N|PATH TEXT  slide N|PATH VALUE  toggle N|PATH  back  wait SECONDS  screen  help  quit
// N is a number from the last screen's action list; PATH a full object path (quoted when it holds
// spaces, except for tap and toggle, which take the rest of the line). Every touch and the back
// key are followed by the settle time of game time.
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
};

}  // namespace tolvex
