#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/MM.h"
#include "core/UIFixture.h"
#include "engine/DateTime.h"
#include "player/PlayerManager.h"
#include "player/PlayerManagerFixture.h"
#include "trading/IStockMarketManager.h"
#include "trading/StockMarketManager.h"

namespace tradingtest {

// The services over the game's own assets, either offline (actions apply at once, the game clock is the engine's
// virtual device clock) or with a server whose actions a recording network keeps until the test echoes them.
class MarketTest : public coretest::UIServiceTest {
 protected:
  static inline const engine::DateTime kStart{2026, 5, 4, 10, 0, 0};

  void startOffline() {
    tolvex::GameSettings::Current().isUseServer = false;
    client().InitServices();
  }
  // With a server: the clock set to kStart, play allowed, and a delivered record installed.
  void startWithServer(uint32_t seed = 3) {
    tolvex::GameSettings::Current().isUseServer = true;
    client().InitServices();
    players().SetNetworkManager(&network);
    tolvex::MM::NetworkManager().IsCanPlay(true);
    tolvex::MM::TimerManager().ServerTime(kStart);
    auto delivered =
        std::make_shared<tolvex::Player>(tolvex::Player::Default(kStart, tolvex::testing::SeededDraw(seed)));
    delivered->name = "ann";
    players().SetPlayer(delivered);
  }
  // Enters a state whose scene's canvas is loaded, as the state service does before the load flag is set.
  void enter(const std::string& canvas, tolvex::Enumerators::ApplicationState state) {
    loadCanvas(canvas);
    tolvex::MM::StateManager().ChangeApplicationState(state);
  }

  // One second: the engine's frame of a second, one game-clock step, then the frame fan-out with the timers.
  void second() {
    eng->Step(1.0);
    client().FixedUpdate();
    client().Update();
  }
  void seconds(int count) {
    for (int i = 0; i < count; ++i) second();
  }

  // The actions queued for the server since the last call, each applied as the server's echo when `echo` is set.
  // The client rules of the trade wheel act on the same clock (they have tests of their own); their
  // actions are echoed like the others but left out of what is returned.
  std::vector<tolvex::SyncData> takeQueued(bool echo) {
    std::vector<tolvex::SyncData> queued;
    queued.swap(network.queued);
    if (echo)
      for (const tolvex::SyncData& data : queued) players().PlayerDataWasSync(data);
    std::erase_if(queued, [](const tolvex::SyncData& data) { return isClientRuleAction(data.actionToInvoke); });
    return queued;
  }
  static bool isClientRuleAction(const std::string& name) {
    static const std::set<std::string> clientRules = {
        "AddBonus", "AddBonusMessage", "ChangeDaily", "ClientUnavalible", "RemoveBonusMessage",
        "RemovePlayerMessages", "ResetClient", "SetTimeCash", "SetTimingCash"};
    return clientRules.contains(name);
  }
  static std::vector<std::string> namesOf(const std::vector<tolvex::SyncData>& actions) {
    std::vector<std::string> names;
    for (const auto& action : actions) names.push_back(action.actionToInvoke);
    return names;
  }

  static tolvex::PlayerManager& players() {
    return dynamic_cast<tolvex::PlayerManager&>(tolvex::MM::PlayerManager());
  }
  static tolvex::StockMarketManager& market() {
    return dynamic_cast<tolvex::StockMarketManager&>(tolvex::MM::StockMarketManager());
  }
  static tolvex::Player& player() { return *tolvex::MM::PlayerManager().Player(); }
  static engine::DateTime now() { return tolvex::MM::TimerManager().ServerTime(); }

  playertest::RecordingNetwork network;
};

}  // namespace tradingtest
