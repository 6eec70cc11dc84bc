#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tolvex {

// What the command line asks of the game's configuration.
struct ConfigurationOptions {
  // A configuration file read over the shipped one; empty: none.
  std::string configFile;
  // "HOST:PORT" of a game server to use.
  std::optional<std::string> server;
  // Play without a game server.
  bool offline = false;
  // The developer log on.
  bool debug = false;
  // The seed of the game's shared generator (and the platform's), so that a run can be played again the same.
  std::optional<uint32_t> seed;
};

}  // namespace tolvex
