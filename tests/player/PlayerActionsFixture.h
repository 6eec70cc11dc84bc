#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/ContentTables.h"
#include "core/ServiceFixture.h"
#include "support/LoggedAnalytics.h"
#include "net/NetworkManager.h"
#include "player/Parser.h"
#include "player/Player.h"
#include "player/RecordTesting.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/ITimerManager.h"
#include "core/IAnalyticManager.h"

namespace playertest {

// The services on a game clock the test sets (the server setting is on, so the clock moves only when told), with
// the default player installed. Actions run the way an echo runs them, through InvokeAction.
class PlayerActionsTest : public coretest::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    savedClients = tolvex::ContentTables::Shared().clientTable;
    tolvex::GameSettings::Current().isUseServer = true;
    client().InitServices();
    tolvex::MM::NetworkManager().IsCanPlay(true);
    tolvex::MM::TimerManager().ServerTime(kStart);
    auto installed = std::make_shared<tolvex::Player>(tolvex::Player::Default(kStart, tolvex::testing::SeededDraw(7)));
    installed->uniqID = "player-1";
    tolvex::MM::PlayerManager().SetPlayer(installed);
  }
  void TearDown() override {
    ServiceTest::TearDown();
    tolvex::ContentTables::Shared().clientTable = savedClients;
  }

  tolvex::Player& player() { return *tolvex::MM::PlayerManager().Player(); }
  void run(const std::string& action, std::optional<std::vector<std::string>> texts) {
    player().InvokeAction({action, std::move(texts)});
  }
  // Runs the action and reports whether it ended with an error.
  bool fails(const std::string& action, std::optional<std::vector<std::string>> texts) {
    try {
      run(action, std::move(texts));
      return false;
    } catch (const std::exception&) {
      return true;
    }
  }

  engine::DateTime now() const { return tolvex::MM::TimerManager().ServerTime(); }
  void setNow(engine::DateTime time) { tolvex::MM::TimerManager().ServerTime(time); }

  const std::vector<tolvex::NetworkManager::RequestRecord>& requests() {
    return dynamic_cast<tolvex::NetworkManager&>(tolvex::MM::NetworkManager()).Requests();
  }
  const std::vector<tolvex::Enumerators::AnalyticEvents>& events() { return _analytics.events(); }
  testsupport::LoggedAnalytics _analytics;

  template <class T>
  static std::string text(const T& value, int level = tolvex::Parser::TopLevel) {
    return tolvex::Parser::Parse(value, level);
  }

  static inline const engine::DateTime kStart{2026, 5, 4, 10, 0, 0};
  // Tests may change the shared client table; it is put back after each.
  tolvex::ClientTable savedClients;
};

}  // namespace playertest
