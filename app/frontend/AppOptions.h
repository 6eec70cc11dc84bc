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
  // Frames on the wall clock rather than on virtual time; real by default with a server, whose clock the
  // game follows.
  bool realTime = false;
  // --config, --server, --offline, --debug
  ConfigurationOptions configuration;
};

// Parses the arguments (without the program name). On a bad option, returns nothing and sets
// `error` to a one-line reason.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
const char* AppUsage();
// "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS"; nothing for any other text or a date that does not exist.
std::optional<engine::DateTime> ParseLocalTime(const std::string& text);

}  // namespace tolvex
