#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "CommandInput.h"
#include "CommandRunner.h"
#include "Screen.h"

namespace engine {
class Engine;
}

namespace tolvex {

struct FrontEndOptions {
  double settleSeconds = 0.5;
  bool quiet = false;        // print only the last screen
  bool interactive = false;  // a person at a terminal: prompt, and go on after a bad command
  // After each command, print only what changed on the screen (the `screen` command prints it whole) and fold
  // the repeated "Happened" lines; otherwise the whole screen, as scripts and tests read it.
  bool changesOnly = false;
  // See CommandRunner::Settings::onTap: the hook a full-screen video player uses to end on a touch.
  std::function<bool()> onTap;
};

// The text front-end: plays the loaded scene on the engine's time, one command at a time, printing
// the screen (ScreenPrinter) after each command that ran. At start it settles the scene and prints
// the first screen. A command that names nothing prints one line and changes nothing. Outside
// interactive use each command is echoed as "> COMMAND" before its output, and a malformed one
// ends the run with status 2 (its reason on `err` as "line N: ..."). In quiet mode only the last
// screen is printed, and the journal lines of the whole run appear in it. While it waits for the next
// command the game runs on, a frame at a time on the clock the input's waits run on, so on the wall clock
// the link, the timers and the clock go on as on a phone while the player thinks.
class TextFrontEnd {
 public:
  TextFrontEnd(engine::Engine& engine, FrontEndOptions options);

  // Runs until quit, the end of `in`, or the game quitting; returns the exit status.
  int Run(std::istream& in, std::ostream& out, std::ostream& err);
  int Run(CommandInput& in, std::ostream& out, std::ostream& err);

  // Run in steps, for a caller that does things between the commands: Begin once, then Line for each line
  // while it returns true, then End, which returns the exit status (again at a later call).
  void Begin(std::ostream& out);
  bool Line(const std::string& line, std::ostream& out, std::ostream& err);
  int End(std::ostream& out);
  // Waits for the next line of `in`, running the frames that come due meanwhile; false at the end of the
  // input or once the game has quit.
  bool NextLine(CommandInput& in, std::string& line);

 private:
  void show(std::ostream& out, bool whole);

  engine::Engine& engine_;
  FrontEndOptions options_;
  CommandRunner runner_;
  int status_ = 0;
  int lineNumber_ = 0;
  bool ended_ = false;
  Screen lastShown_;
};

}  // namespace tolvex
