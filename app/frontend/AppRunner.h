#pragma once

#include <iosfwd>
#include <memory>

#include "AppOptions.h"
#include "TextFrontEnd.h"

namespace engine {
class Engine;
class HttpClient;
class SettingsStore;
}

namespace tolvex {

class GameHost;

// One run of the game as the `tolvex` executable plays it: the data directory and settings store, an engine on
// virtual time (or on the wall clock, AppOptions::RunsOnRealTime) over the game's assets, the start scene, and the
// text front-end (`interactive` when a person types the commands at a terminal). Creating it starts the game and
// throws std::exception with the reason when it cannot start. The game's HTTP requests go to `http` when given
// (tests), else to the real client.
class AppSession {
 public:
  AppSession(const AppOptions& options, bool interactive, std::shared_ptr<engine::HttpClient> http = nullptr);
  ~AppSession();
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  engine::Engine& Engine() { return *_engine; }
  TextFrontEnd& FrontEnd() { return *_frontEnd; }
  // Ends the front-end's run and keeps the settings; returns the run's exit status.
  int Finish(std::ostream& out);

 private:
  std::unique_ptr<engine::SettingsStore> _settings;
  std::unique_ptr<engine::Engine> _engine;
  std::unique_ptr<GameHost> _host;
  std::unique_ptr<TextFrontEnd> _frontEnd;
};

// Plays a whole run with the commands from `in`. Returns the exit status: 0, 2 for a malformed script command,
// 1 when the game cannot start (reason on `err`).
int RunApp(const AppOptions& options, std::istream& in, bool interactive, std::ostream& out, std::ostream& err,
           std::shared_ptr<engine::HttpClient> http = nullptr);
// The same with the commands read from a file descriptor (a terminal or a pipe) as they come, the game running on
// while none has come.
int RunApp(const AppOptions& options, int fd, bool interactive, std::ostream& out, std::ostream& err);

}  // namespace tolvex
