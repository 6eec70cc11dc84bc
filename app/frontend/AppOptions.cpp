#include "AppOptions.h"

namespace tolvex {

const char* AppUsage() {
  return "usage: tolvex [options]\n"
         "  --data-dir DIR   where the save data and settings live (default: $XDG_DATA_HOME/tolvex)\n"
         "  --scene NAME     the scene to start in (default: Splash)\n"
         "  --script FILE    run the commands in FILE on virtual time instead of playing\n"
         "  --help           show this text\n";
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = "option " + a + " needs a value";
        return false;
      }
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
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace tolvex
