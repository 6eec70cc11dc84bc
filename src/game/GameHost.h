#pragma once

#include <memory>

#include "core/ConfigurationOptions.h"

namespace engine {
class Engine;
class HttpClient;
}

namespace tolvex {

// The game's part of an executable's run on one engine. Creating it applies the configuration
// (throws std::runtime_error with the reason when it is bad), registers the game's component types
// and installs the HTTP client that the engine polls every frame (`http`, or else the real client). Destroying it quits the engine
// and drops the services and the configuration, so a later run in the same process starts afresh.
// Create it after the engine and before the first scene loads.
class GameHost {
 public:
  GameHost(engine::Engine& engine, const ConfigurationOptions& options, std::shared_ptr<engine::HttpClient> http = nullptr);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

 private:
  engine::Engine& _engine;
};

}  // namespace tolvex
