#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "CommandRunner.h"

namespace engine {
class Engine;
}

namespace tolvex {

struct FrontEndOptions {
  double settleSeconds = 0.5;
  bool quiet = false;        // print only the last screen
  bool interactive = false;  // a person at a terminal: prompt, and go on after a bad command
  // See CommandRunner::Settings::onTap: the hook a full-screen video player uses to end on a touch.
  std::function<bool()> onTap;
};

// The text front-end: plays the loaded scene on the engine's time, one command at a time, printing
// the screen (ScreenPrinter) after each command that ran. At start it settles the scene and prints
// the first screen. A command that names nothing prints one line and changes nothing. Outside
// interactive use each command is echoed as "> COMMAND" before its output, and a malformed one
// ends the run with status 2 (its reason on `err` as "line N: ..."). In quiet mode only the last
// screen is printed, and the journal lines of the whole run appear in it. On the wall clock, the
// time a player spends between commands passes in the game before the next command runs.
class TextFrontEnd {
 public:
  TextFrontEnd(engine::Engine& engine, FrontEndOptions options);

  // Runs until quit, the end of `in`, or the game quitting; returns the exit status.
  int Run(std::istream& in, std::ostream& out, std::ostream& err);

  // Run in steps, for a caller that does things between the commands: Begin once, then Line for each line
  // while it returns true, then End, which returns the exit status (again at a later call).
  void Begin(std::ostream& out);
  bool Line(const std::string& line, std::ostream& out, std::ostream& err);
  int End(std::ostream& out);

 private:
  std::string screenText();

  engine::Engine& engine_;
  FrontEndOptions options_;
  CommandRunner runner_;
  int status_ = 0;
  int lineNumber_ = 0;
  bool ended_ = false;
};

}  // namespace tolvex
