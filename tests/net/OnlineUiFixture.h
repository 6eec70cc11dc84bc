#pragma once

#include <memory>
#include <string>

#include "core/MM.h"
#include "core/UIFixture.h"
#include "net/NetworkManager.h"
#include "support/ServerSettings.h"
#include "support/TestServer.h"

namespace nettest {

// Pages and popups over the real link to the development server on loopback. SetUp starts the server and points
// the settings at it, so a test can still fill the server's store before `startGame` loads the scene and starts
// the services. Both ends are pumped until the link is idle before every frame.
class OnlineUiTest : public coretest::UIServiceTest {
 protected:
  void SetUp() override {
    UIServiceTest::SetUp();
    server = std::make_unique<testsupport::TestServer>(scenario());
    testsupport::UseServer(*server);
  }
  void TearDown() override {
    client().DestroyInstance();
    server.reset();
    UIServiceTest::TearDown();
  }
  // The server's scenario file text.
  virtual std::string scenario() const { return ""; }
  void startGame(const std::string& scene) {
    loadCanvas(scene);
    client().InitServices();
  }
  static tolvex::NetworkManager& net() { return dynamic_cast<tolvex::NetworkManager&>(tolvex::MM::NetworkManager()); }
  void frames(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) {
      server->PumpUntilIdle([] { net().Update(); });
      frame();
    }
    server->PumpUntilIdle([] { net().Update(); });
  }

  std::unique_ptr<testsupport::TestServer> server;
};

}  // namespace nettest
