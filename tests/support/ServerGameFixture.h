#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/IDataManager.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/ITimerManager.h"
#include "core/MM.h"
#include "core/StorageData.h"
#include "core/UIFixture.h"
#include "net/NetworkManager.h"
#include "player/Parser.h"
#include "player/Player.h"
#include "support/ServerSettings.h"
#include "support/TestServer.h"

namespace testsupport {

// The game's services over the real link to the development server on loopback, for a day of play on the game
// clock: the test steps the clock and settles the link whenever a batch is out, so that no echo is still in
// flight when the test looks at either end.
class ServerGameTest : public coretest::UIServiceTest {
 protected:
  void SetUp() override {
    UIServiceTest::SetUp();
    server = std::make_unique<TestServer>();
    UseServer(*server);
    loadGameScene();
    client().InitServices();
    announce(tolvex::Enumerators::ApplicationState::STATE_TUTORIAL);
  }
  void TearDown() override {
    // Everything the game asked for, the server could apply, and so could the client its echo.
    for (const auto& line : log.Lines()) {
      EXPECT_EQ(line.find("refused a change action"), std::string::npos) << line;
      EXPECT_EQ(line.find("Invoke failed"), std::string::npos) << line;
    }
    client().DestroyInstance();
    server.reset();
    UIServiceTest::TearDown();
  }

  // The scene the services start in.
  virtual void loadGameScene() { loadCanvas("Tutorial"); }

  static tolvex::NetworkManager& net() {
    return dynamic_cast<tolvex::NetworkManager&>(tolvex::MM::NetworkManager());
  }
  static tolvex::Player& player() { return *tolvex::MM::PlayerManager().Player(); }
  static engine::DateTime now() { return tolvex::MM::TimerManager().ServerTime(); }

  // A player the server holds, made by `prepare` from its new record, installed on the client as the same
  // record; then the link comes up, play is allowed and the game clock is set to `start`.
  std::string connectAs(engine::DateTime start, const std::function<void(tolvex::Player&)>& prepare = {}) {
    auto& stored = server->Server().Players().Create("ann", start);
    if (prepare) prepare(stored.record);
    writeTwins(stored.record);
    const std::string id = *stored.record.uniqID;
    tolvex::MM::PlayerManager().SetPlayer(std::make_shared<tolvex::Player>(stored.record));
    tolvex::MM::DataManager().StorageData().uniqID = id;
    net().RunNetworking();
    for (int i = 0; i < 6; ++i) {
      settle();
      frame();
    }
    settle();
    EXPECT_TRUE(net().IsConnected());
    net().IsCanPlay(true);
    tolvex::MM::TimerManager().ServerTime(start);
    return id;
  }
  // The texts a record is read back from, written again from its values after a test changed them.
  static void writeTwins(tolvex::Player& p) {
    using tolvex::Parser;
    constexpr int level = tolvex::Player::TwinLevel;
    p.FC = Parser::Parse(p.fc);
    p.TolvexCash = Parser::Parse(p.tolvexCash);
    p.Vials = Parser::Parse(p.vials);
    p.Crown = Parser::Parse(p.crown);
    p.TrillionairesCrown = Parser::Parse(p.trillionairesCrown);
    p.ContestCash = Parser::Parse(p.contestCash);
    p.ContestSpins = Parser::Parse(p.contestSpins);
    p.GlobalMassagesPack = Parser::Parse(p.globalMassagesPack, level);
    p.Clients = Parser::Parse(p.clients, level);
    p.News = Parser::Parse(p.news, level);
    p.Stocks = Parser::Parse(p.stocks, level);
    p.StocksRT = Parser::Parse(p.stocksRT, level);
    p.IFCPowerRank = Parser::Parse(p.iFCPowerRank, level);
    p.WheelBonuses = Parser::Parse(p.wheelBonuses, level);
    p.BonusWheel = Parser::Parse(p.bonusWheel, level);
  }
  // The server's copy of the player.
  tolvex::Player& stored() { return server->Server().Players().Find(*player().uniqID)->record; }

  void settle() {
    server->PumpUntilIdle([] { net().Update(); });
  }
  // One game-clock second as the game runs it: the clock step, then a frame in which the sync timer sends what
  // the step queued; a batch out is settled, and so, now and then, is a quiet link, which keeps both ends alive.
  void second() {
    eng->Step(1.0);
    client().FixedUpdate();
    client().Update();
    if (!net().UnconfirmedBatches().empty() || ++_quietSeconds >= 600) {
      settle();
      _quietSeconds = 0;
    }
  }
  void seconds(int count) {
    for (int i = 0; i < count; ++i) second();
  }
  int handled(const std::string& type) const {
    const auto& counts = server->Server().Handled();
    const auto it = counts.find(type);
    return it == counts.end() ? 0 : it->second;
  }

  std::unique_ptr<TestServer> server;

 private:
  int _quietSeconds = 0;
};

}  // namespace testsupport
