#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "engine/DataDirectory.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace {

// Runs script commands on virtual time: "wait SECONDS", "quit"; "#" starts a comment.
int runScript(engine::Engine& eng, std::istream& in) {
  std::string line;
  int lineNumber = 0;
  while (!eng.HasQuit() && std::getline(in, line)) {
    ++lineNumber;
    std::istringstream words(line);
    std::string command;
    if (!(words >> command) || command[0] == '#') continue;
    if (command == "wait") {
      double seconds = 0;
      if (!(words >> seconds) || seconds < 0) {
        std::fprintf(stderr, "line %d: wait needs a number of seconds\n", lineNumber);
        return 2;
      }
      eng.Advance(seconds);
    } else if (command == "quit") {
      eng.Quit();
    } else {
      std::fprintf(stderr, "line %d: unknown command %s\n", lineNumber, command.c_str());
      return 2;
    }
  }
  eng.Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = tolvex::ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "tolvex: %s (try --help)\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(tolvex::AppUsage(), stdout);
    return 0;
  }
  try {
    engine::DataDirectory::Configure("tolvex", "TOLVEX_DATA_DIR");
    if (!options->dataDirectory.empty()) engine::DataDirectory::Set(options->dataDirectory);
    engine::SettingsStore settings(engine::DataDirectory::File("settings"));
    engine::SettingsStore::SetInstance(&settings);

    const bool scripted = !options->scriptFile.empty();
    std::ifstream script;
    if (scripted) {
      script.open(options->scriptFile);
      if (!script) throw std::runtime_error("cannot read the script " + options->scriptFile);
    }
    engine::EngineOptions engineOptions;
    engineOptions.assetsDirectory = TOLVEX_ASSETS_DIR;
    engineOptions.virtualTime = scripted;
    engine::Engine eng(engineOptions);
    eng.LoadFirstScene(options->scene);
    int rc = 0;
    if (scripted)
      rc = runScript(eng, script);
    else
      eng.RunRealTime();
    settings.Save();
    engine::SettingsStore::SetInstance(nullptr);
    return rc;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tolvex: %s\n", e.what());
    return 1;
  }
}
