#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DebugManager.h"
#include "core/GameSettings.h"
#include "core/IPlayerManager.h"
#include "core/MM.h"
#include "core/UIFixture.h"
#include "engine/net/LoopbackMessageLink.h"
#include "net/NetMsg.h"
#include "net/NetworkManager.h"
#include "net/PlayerDataBlock.h"
#include "player/Player.h"
#include "player/RecordTesting.h"

namespace nettest {

// What the client sent over a loopback link, deciphered.
inline std::vector<std::string> decipheredSent(const engine::LoopbackMessageLink& link) {
  std::vector<std::string> texts;
  for (const auto& payload : link.sent) {
    tolvex::NetMsg::Package package{payload};
    package.Decript();
    texts.push_back(package.data);
  }
  return texts;
}

// The services of the tutorial scene with a server set, the network service over a link the test plays the
// server's end of, and a player installed.
class NetworkTest : public coretest::UIServiceTest {
 protected:
  static constexpr const char* kMessageKey = "LyFnIFpceU3NMsCsFRefr3zVLJZGITvY";
  void SetUp() override {
    UIServiceTest::SetUp();
    auto& settings = tolvex::GameSettings::Current();
    settings.isUseServer = true;
    settings.messageKey = kMessageKey;
    settings.connectionKey = "TQDOLy";
    settings.getIP = "127.0.0.1";
    settings.getPort = 5055;
    loadCanvas(sceneName());
    client().InitServices();
    announce(sceneState());
    auto player = std::make_shared<tolvex::Player>(
        tolvex::Player::Default(engine::DateTime(2026, 5, 4, 10, 0, 0), tolvex::testing::SeededDraw(7)));
    player->uniqID = "P-123";
    tolvex::MM::PlayerManager().SetPlayer(player);
    link = std::make_shared<engine::LoopbackMessageLink>();
    net().UseLink(link);
  }

  // The scene whose canvas the test plays, and the state announced in it.
  virtual std::string sceneName() const { return "Tutorial"; }
  virtual tolvex::Enumerators::ApplicationState sceneState() const {
    return tolvex::Enumerators::ApplicationState::STATE_TUTORIAL;
  }

  static tolvex::NetworkManager& net() { return dynamic_cast<tolvex::NetworkManager&>(tolvex::MM::NetworkManager()); }
  void frames(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) frame();
  }
  // The link accepted and the version handshake answered, with what the client sent so far forgotten.
  void handshake() {
    frames(0.2);
    net().RunNetworking();
    link->Accept();
    frame();
    serverSays(tolvex::NetMsg::MsgType::S_SendVersion_C, {"0.0.0", "True"});
    frames(0.6);
    link->sent.clear();
  }
  // The server's end says something.
  void serverSays(tolvex::NetMsg::MsgType type, const std::vector<std::string>& params) {
    link->Deliver(tolvex::NetMsg::PrepearePackage(type, params).data);
  }
  // What the client sent, deciphered.
  std::vector<std::string> sent() const { return decipheredSent(*link); }
  std::vector<std::string> linesWith(const std::string& part) const {
    std::vector<std::string> found;
    for (const auto& line : log.Lines())
      if (line.find(part) != std::string::npos) found.push_back(line);
    return found;
  }
  // The error lines of the debug service's log that hold `part`.
  static std::vector<std::string> errorsWith(const std::string& part) {
    std::vector<std::string> found;
    const std::string& text = dynamic_cast<tolvex::DebugManager&>(tolvex::MM::DebugManager()).DebugText();
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string line = text.substr(start, end - start);
      if (line.find(" ERROR: ") != std::string::npos && line.find(part) != std::string::npos) found.push_back(line);
    }
    return found;
  }
  bool waitShown() const { return root("waitpopup")->ActiveSelf(); }
  // An answer's fields: `head`, then a player data block for `player` with the game's own tables.
  static std::vector<std::string> blockFor(const std::string& head, const tolvex::Player& player) {
    tolvex::PlayerDataBlock block;
    block.serverTime = engine::DateTime(2026, 6, 1, 9, 0, 0);
    block.player = std::make_shared<tolvex::Player>(player);
    block.tournament = std::make_shared<tolvex::Tournament>(tolvex::Tournament::Sample(block.serverTime));
    block.rank = 12;
    block.myStocksRank = 34;
    std::vector<std::string> fields = block.Texts();
    fields.insert(fields.begin(), head);
    return fields;
  }

  std::shared_ptr<engine::LoopbackMessageLink> link;
};

}  // namespace nettest
