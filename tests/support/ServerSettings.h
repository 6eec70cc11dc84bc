#pragma once

#include "core/GameSettings.h"
#include "support/TestServer.h"

namespace testsupport {

// Points the game's settings at the test server, as a player's configuration would name it.
inline void UseServer(const TestServer& server) {
  auto& settings = tolvex::GameSettings::Current();
  settings.isUseServer = true;
  settings.messageKey = TestServer::MessageKey;
  settings.connectionKey = TestServer::ConnectionKey;
  settings.getIP = "127.0.0.1";
  settings.getPort = server.Port();
}

}  // namespace testsupport
