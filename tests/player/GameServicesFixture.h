#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/MM.h"
#include "core/UIFixture.h"
#include "engine/DateTime.h"
#include "player/PlayerManager.h"
#include "player/PlayerManagerFixture.h"

namespace playertest {

// The services over the game's own assets, either offline (actions apply at once, the game clock is the engine's
// virtual device clock) or with a server whose actions a recording network keeps until the test echoes them.
class GameServicesTest : public coretest::UIServiceTest {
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

  static tolvex::PlayerManager& players() {
    return dynamic_cast<tolvex::PlayerManager&>(tolvex::MM::PlayerManager());
  }
  static tolvex::Player& player() { return *tolvex::MM::PlayerManager().Player(); }
  static engine::DateTime now() { return tolvex::MM::TimerManager().ServerTime(); }

  RecordingNetwork network;
};

}  // namespace playertest
