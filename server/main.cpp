/*
 * Reads the command line, loads the keys, scenario and settings, and runs the game server on the
 * local address until a signal asks it to stop. The engine and the client's services are set up
 * before the server. Engine and server both live inside the try block, so they are gone before
 * DestroyInstance runs, on a normal stop as well as after an exception. The exit code is 0 for a
 * normal stop or --help, 1 for a failure and 2 for a bad command line.
 */
#include <yaml-cpp/yaml.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "GameServer.h"
#include "core/GameClient.h"
#include "core/GameConfiguration.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

// A signal handler may do very little, so it only sets this flag, and the main loop looks at it
// between polls.
volatile std::sig_atomic_t stopRequested = 0;
void requestStop(int) { stopRequested = 1; }

const char* kUsage =
    "usage: tolvex-server --port N [--data-dir DIR] [--config FILE] [--scenario FILE] [--settings FILE]\n"
    "  --port N         the UDP port to listen on, on 127.0.0.1 (0: any free port, printed at start)\n"
    "  --data-dir DIR   where the players are kept (default: ./tolvex-server-data)\n"
    "  --config FILE    a game configuration file read over the shipped one (for the two keys)\n"
    "  --scenario FILE  scripted answers and faults\n"
    "  --settings FILE  the contest's length and prizes, the quotes' seed and step, the exchange's holidays and\n"
    "                   the clock (the wall clock unless a start time is given)\n";

// The keys of a configuration file, each written over what an earlier file gave.
void readKeys(const std::string& path, tolvex::server::ServerOptions& options) {
  const YAML::Node root = YAML::LoadFile(path);
  if (root["messageKey"]) options.messageKey = root["messageKey"].as<std::string>();
  if (root["connectionKey"]) options.connectionKey = root["connectionKey"].as<std::string>();
}

}  // namespace

int main(int argc, char** argv) {
  tolvex::server::ServerOptions options;
  options.dataDirectory = "tolvex-server-data";
  std::string config, scenario, settings;
  bool portGiven = false;
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Moves i on to the option's value. An option that is the last argument has none, so the null
    // falls through to the bad option message, and args[i] still names the option.
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    const std::string* v = nullptr;
    if (args[i] == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (args[i] == "--port" && (v = value())) {
      try {
        options.port = std::stoi(*v);
      } catch (const std::exception&) {
        // Text that does not start with a number, or a number too large for an int, becomes -1 and
        // fails the range check below.
        options.port = -1;
      }
      if (options.port < 0 || options.port > 65535) {
        std::fprintf(stderr, "tolvex-server: --port needs a number from 0 to 65535\n");
        return 2;
      }
      portGiven = true;
    } else if (args[i] == "--data-dir" && (v = value())) {
      options.dataDirectory = *v;
    } else if (args[i] == "--config" && (v = value())) {
      config = *v;
    } else if (args[i] == "--scenario" && (v = value())) {
      scenario = *v;
    } else if (args[i] == "--settings" && (v = value())) {
      settings = *v;
    } else {
      std::fprintf(stderr, "tolvex-server: bad option %s\n%s", args[i].c_str(), kUsage);
      return 2;
    }
  }
  if (!portGiven) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  try {
    readKeys(tolvex::GameConfiguration::ShippedFile(TOLVEX_ASSETS_DIR), options);
    if (!config.empty()) readKeys(config, options);
    if (!scenario.empty()) options.scenario = tolvex::server::Scenario::Load(scenario);
    // The settings are a member of the scenario, so they are loaded after it; the other way round
    // the scenario would overwrite them.
    if (!settings.empty()) options.scenario.settings = tolvex::server::ServerSettings::Load(settings);

    // The player operations the server applies read the game's services, so they run here too, offline. They
    // read the time of this engine, which the server keeps at its own clock before each message it handles.
    engine::EngineOptions engineOptions;
    engineOptions.assetsDirectory = TOLVEX_ASSETS_DIR;
    options.engineFollowsClock = true;
    engine::Engine eng(engineOptions);
    tolvex::GameClient::Instance().InitServices();

    tolvex::server::GameServer server(options);
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    // A file grown past the size limit is a write that fails, reported like any other, not the end of the process.
    std::signal(SIGXFSZ, SIG_IGN);
    std::printf("tolvex-server listening on 127.0.0.1:%d\n", server.Port());
    // Output to a pipe is held back in a buffer, so it is flushed at once; whoever started the
    // server with port 0 can then read the chosen port.
    std::fflush(stdout);
    while (stopRequested == 0) server.Poll(10);
    std::printf("tolvex-server stopping\n");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tolvex-server: %s\n", e.what());
    tolvex::GameClient::DestroyInstance();
    return 1;
  }
  tolvex::GameClient::DestroyInstance();
  return 0;
}
