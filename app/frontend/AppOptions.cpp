/*
 * Turns the command line into an AppOptions in one pass from left to right, with the usage text
 * beside it. Each value is checked as it is met, and the first bad one ends the parse with a
 * reason in `error`. Choices that depend on whether a person is typing stay unset here and are
 * settled later, the clock by RunsOnRealTime.
 */
#include "AppOptions.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "CommandParsing.h"
#include "core/GameConfiguration.h"

namespace tolvex {

// Kept by hand: a new option needs its line here as well as its branch in ParseAppOptions, and the
// defaults named must match AppOptions.
const char* AppUsage() {
  return "usage: tolvex [options]\n"
         "  --data-dir DIR    where the save data and settings live (default: $XDG_DATA_HOME/tolvex)\n"
         "  --scene NAME      the scene to start in (default: Splash)\n"
         "  --script FILE     read the commands from FILE instead of the terminal\n"
         "  --quiet           print only the last screen\n"
         "  --settle SECONDS  game time to run after each touch (default: 0.5)\n"
         "  --screen changes|full  after each command what changed, or the whole screen\n"
         "                    (default: changes when typed at a terminal)\n"
         "  --config FILE     read the game's configuration from FILE\n"
         "  --server HOST:PORT  play against the game server at HOST:PORT\n"
         "  --offline         play without a game server\n"
         "  --clock real|virtual  frames on the wall clock or on virtual time\n"
         "                    (default: real with --server or when typed at a terminal)\n"
         "  --seed N          seed the game's random draws, so that a run plays again the same\n"
         "  --debug           show the developer log\n"
         "  --local-time \"YYYY-MM-DD HH:MM\"  the device's local time at start, on virtual time only\n"
         "                    (default: 2026-01-01 12:00; on the wall clock the device time is the system's)\n"
         "  --help            show this text\n"
         "commands: tap [N|PATH], type N|PATH TEXT, slide N|PATH VALUE, toggle N|PATH, back,\n"
         "          wait SECONDS, screen, help, quit\n";
}

namespace {

// Reads into 64 bits so that a value just past the 32-bit range is seen and not wrapped:
// 4294967296 parses, then fails the range test. A number too long even for 64 bits sets `ec`, and
// a minus sign does not parse for an unsigned type.
std::optional<uint32_t> ParseSeed(const std::string& text) {
  uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value > std::numeric_limits<uint32_t>::max())
    return std::nullopt;
  return static_cast<uint32_t>(value);
}

}  // namespace

// Tries the form with seconds first and falls back to the short one. The %n stores how many
// characters were matched and does not count in sscanf's result, so the full matches are 6 and 5.
std::optional<engine::DateTime> ParseLocalTime(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
  const bool withSeconds =
      std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &used) == 6;
  if (!withSeconds) {
    second = 0;
    used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%n", &year, &month, &day, &hour, &minute, &used) != 5)
      return std::nullopt;
  }
  // The whole text must have been matched: "2026-01-01 12:00pm" matches 16 of its 18 characters
  // and is refused.
  if (used != static_cast<int>(text.size())) return std::nullopt;
  // sscanf checks only the shape of the fields, so a date such as February 30 gets this far, and
  // the exception from DateTime is what turns it away.
  try {
    return engine::DateTime(year, month, day, hour, minute, second);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

// A repeated option overwrites its earlier value. --help does not stop the loop, so a bad option
// after it still fails the parse.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the current option as its value, whatever it looks like. A missing
    // or empty one sets `error` and gives false, on which the caller returns nothing.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = "option " + a + " needs a value";
        return false;
      }
      // Moving `i` here makes the loop step over the value, which would otherwise be read as an
      // option of its own.
      out = args[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      options.help = true;
    } else if (a == "--data-dir") {
      if (!value(options.dataDirectory)) return std::nullopt;
    } else if (a == "--scene") {
      if (!value(options.scene)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(options.scriptFile)) return std::nullopt;
    } else if (a == "--quiet") {
      options.quiet = true;
    } else if (a == "--settle") {
      std::string text;
      if (!value(text)) return std::nullopt;
      const auto seconds = ParseSeconds(text, kMaxSettleSeconds);
      if (!seconds) {
        error = "option --settle needs seconds from 0 to " + std::to_string(static_cast<int>(kMaxSettleSeconds));
        return std::nullopt;
      }
      options.settleSeconds = *seconds;
    } else if (a == "--config") {
      if (!value(options.configuration.configFile)) return std::nullopt;
    } else if (a == "--server") {
      std::string address;
      if (!value(address)) return std::nullopt;
      // The address is only checked here; the configuration keeps it as text.
      if (!GameConfiguration::ParseServerAddress(address)) {
        error = "option --server needs HOST:PORT with a port from 1 to 65535";
        return std::nullopt;
      }
      options.configuration.server = address;
    } else if (a == "--clock") {
      std::string clock;
      if (!value(clock)) return std::nullopt;
      if (clock != "real" && clock != "virtual") {
        error = "option --clock needs real or virtual";
        return std::nullopt;
      }
      // Set for both words, so an explicit "virtual" differs from no option at all and can
      // overrule the default for a server.
      options.realTime = clock == "real";
    } else if (a == "--screen") {
      std::string screen;
      if (!value(screen)) return std::nullopt;
      if (screen != "changes" && screen != "full") {
        error = "option --screen needs changes or full";
        return std::nullopt;
      }
      // Left unset without the option, and AppSession then decides by whether the run is
      // interactive.
      options.changesOnly = screen == "changes";
    } else if (a == "--offline") {
      options.configuration.offline = true;
    } else if (a == "--local-time") {
      std::string text;
      if (!value(text)) return std::nullopt;
      options.localTime = ParseLocalTime(text);
      if (!options.localTime) {
        error = "option --local-time needs a date and time \"YYYY-MM-DD HH:MM\"";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      std::string text;
      if (!value(text)) return std::nullopt;
      const auto seed = ParseSeed(text);
      if (!seed) {
        error = "option --seed needs a whole number from 0 to 4294967295";
        return std::nullopt;
      }
      options.configuration.seed = *seed;
    } else if (a == "--debug") {
      options.configuration.debug = true;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  // Tested after the loop, so the order of the two options makes no difference.
  if (options.configuration.offline && options.configuration.server) {
    error = "options --offline and --server exclude each other";
    return std::nullopt;
  }
  return options;
}

// An explicit --clock wins over both other signs: "--clock virtual" with --server gives virtual
// time, while --server alone gives real time even for a script.
bool AppOptions::RunsOnRealTime(bool interactive) const {
  return realTime.value_or(interactive || configuration.server.has_value());
}

}  // namespace tolvex
