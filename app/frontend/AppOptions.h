#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ConfigurationOptions.h"
#include "engine/DateTime.h"

namespace tolvex {

// What the command line of the `tolvex` executable asks for.
struct AppOptions {
  std::string dataDirectory;  // empty: the default data directory
  std::string scene = "Splash";
  std::string scriptFile;     // read the front-end's commands from this file
  bool quiet = false;         // print only the last screen
  double settleSeconds = 0.5; // game time run after each touch
  bool help = false;
  // The device's local date and time when the run starts (the virtual clock runs on from it).
  std::optional<engine::DateTime> localTime;
  // Frames on the wall clock rather than on virtual time (--clock); unset: see RunsOnRealTime.
  std::optional<bool> realTime;
  // After each command only what changed on the screen (--screen changes) or the whole screen (--screen full);
  // unset: changes at a terminal, the whole screen for a script.
  std::optional<bool> changesOnly;
  // --config, --server, --offline, --debug
  ConfigurationOptions configuration;

  // Whether the run's frames follow the wall clock: as --clock says, else real with a server (whose clock the
  // game follows) and for a person typing at a terminal (time passes between commands, as a player expects);
  // a script offline stays on virtual time, so it plays the same every run.
  bool RunsOnRealTime(bool interactive) const;
};

// Parses the arguments (without the program name). On a bad option, returns nothing and sets
// `error` to a one-line reason.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
const char* AppUsage();
// "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS"; nothing for any other text or a date that does not exist.
std::optional<engine::DateTime> ParseLocalTime(const std::string& text);

}  // namespace tolvex
