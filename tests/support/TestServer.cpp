#include "support/TestServer.h"

#include <unistd.h>

#include <atomic>

namespace testsupport {

namespace {
// Rounds without a server event after which both ends count as idle; loopback datagrams arrive within the
// round they are sent in, so a few quiet rounds mean nothing is in flight.
constexpr int kQuietRounds = 30;
constexpr int kMaxRounds = 20000;
}  // namespace

TestServer::TestServer(const std::string& scenarioYaml, std::filesystem::path dataDirectory) {
  static std::atomic<int> serial{0};
  if (dataDirectory.empty()) {
    dataDirectory = std::filesystem::temp_directory_path() /
                    ("tolvex-server-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::filesystem::remove_all(dataDirectory);
    _ownDirectory = true;
  }
  _options.dataDirectory = std::move(dataDirectory);
  _options.messageKey = MessageKey;
  _options.connectionKey = ConnectionKey;
  _options.scenario = tolvex::server::Scenario::Parse(scenarioYaml);
  start(0);
}

TestServer::~TestServer() {
  _server.reset();
  if (_ownDirectory) std::filesystem::remove_all(_options.dataDirectory);
}

void TestServer::start(int port) {
  _options.port = port;
  _server = std::make_unique<tolvex::server::GameServer>(_options);
  _port = _server->Port();
}

void TestServer::Restart() {
  _server.reset();
  start(_port);
}

std::size_t TestServer::Poll() {
  if (!_server) return 0;
  const std::size_t handled = _server->Poll(0);
  if (_server->PasswordChecksRunning() == 0) return handled;
  _server->AwaitPasswordCheck(std::chrono::milliseconds(50));
  return handled + 1;
}

void TestServer::PumpUntilIdle(const std::function<void()>& clientPoll) {
  int quiet = 0;
  for (int round = 0; round < kMaxRounds && quiet < kQuietRounds; ++round) {
    clientPoll();
    quiet = Poll() == 0 ? quiet + 1 : 0;
  }
}

}  // namespace testsupport
