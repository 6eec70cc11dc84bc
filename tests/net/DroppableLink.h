#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/MM.h"
#include "core/UIFixture.h"
#include "engine/net/MessageLink.h"
#include "net/NetworkManager.h"
#include "platform/EnetLink.h"
#include "support/TestServer.h"

namespace nettest {

// The real ENet client link, which the test can cut as a lost connection is cut: whatever the server sent and
// the game has not read yet is gone, and the next poll reports the loss.
class DroppableLink : public engine::MessageLink {
 public:
  void Connect(const std::string& host, int port, const std::string& connectionKey) override {
    _cut = false;
    _link.Connect(host, port, connectionKey);
  }
  void Stop() override {
    _cut = false;
    _link.Stop();
  }
  bool IsRunning() const override { return _link.IsRunning(); }
  bool Send(std::string_view text) override {
    const bool sent = _link.Send(text);
    if (sent) ++sends;
    return sent;
  }
  void Poll(std::vector<engine::LinkEvent>& events) override {
    _link.Poll(events);
    if (!_cut) return;
    _cut = false;
    events.push_back({engine::LinkEventKind::Disconnected, 0, {}, "Timeout", "Success"});
  }

  void Drop() {
    _link.Stop();
    _cut = true;
  }
  // Texts sent since the start.
  int sends = 0;

 private:
  engine::EnetClientLink _link;
  bool _cut = false;
};

// The game's services over a droppable real link to the development server on loopback, which the test
// starts in SetUp and pumps itself.
class DroppableServerTest : public coretest::UIServiceTest {
 protected:
  void TearDown() override {
    client().DestroyInstance();
    server.reset();
    UIServiceTest::TearDown();
  }
  static tolvex::NetworkManager& net() {
    return dynamic_cast<tolvex::NetworkManager&>(tolvex::MM::NetworkManager());
  }
  // The link the network service takes when it starts networking.
  void useDroppableLink() {
    link = std::make_shared<DroppableLink>();
    net().UseLink(link);
  }
  void settle() {
    server->PumpUntilIdle([] { net().Update(); });
  }

  std::unique_ptr<testsupport::TestServer> server;
  std::shared_ptr<DroppableLink> link;
};

}  // namespace nettest
