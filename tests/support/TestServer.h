#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "GameServer.h"

namespace testsupport {

// The development game server in this process, on a free port of 127.0.0.1, with a data directory of its own
// (removed with it unless given). The test pumps it; nothing runs in the background.
class TestServer {
 public:
  static constexpr const char* MessageKey = "LyFnIFpceU3NMsCsFRefr3zVLJZGITvY";
  static constexpr const char* ConnectionKey = "TQDOLy";

  explicit TestServer(const std::string& scenarioYaml = "", std::filesystem::path dataDirectory = {});
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  int Port() const { return _port; }
  tolvex::server::GameServer& Server() { return *_server; }
  // Stops the server and starts it again on the same port and data directory.
  void Restart();
  // Stops it without starting again.
  void Stop() { _server.reset(); }
  // Starts it again on the same port and data directory after Stop.
  void Start() {
    if (!_server) start(_port);
  }
  // One turn of the server; while a password check runs on its worker, waits for it a moment and counts as busy.
  std::size_t Poll();

  // Runs `clientPoll` and the server in turns until neither end has had anything to do for a while.
  void PumpUntilIdle(const std::function<void()>& clientPoll);

 private:
  void start(int port);

  tolvex::server::ServerOptions _options;
  std::unique_ptr<tolvex::server::GameServer> _server;
  bool _ownDirectory = false;
  int _port = 0;
};

}  // namespace testsupport
