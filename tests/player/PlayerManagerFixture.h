#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ServiceFixture.h"
#include "engine/DateTime.h"
#include "core/INetworkManager.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "player/RecordTesting.h"
#include "core/IPlayerManager.h"

namespace playertest {

// The network service as the player service sees it: it only records what it is handed.
class RecordingNetwork : public tolvex::INetworkManager {
 public:
  bool IsConnected() const override { return true; }
  bool IsCanPlay() const override { return true; }
  void IsCanPlay(bool) override {}
  const std::optional<std::string>& Location() const override { return location; }
  void Location(std::string value) override { location = std::move(value); }
  bool isIPv6() const override { return false; }
  void isIPv6(bool) override {}
  void AddDataToSync(tolvex::SyncData data) override { queued.push_back(std::move(data)); }
  void RunNetworking() override { ++runs; }
  void StopClient() override {}
  void RestartClient() override {}
  void NoInternetConnection() override {}
  std::string Device() const override { return "test device"; }
  void Request_GetVersion(bool, tolvex::RequestParams) override { requests.push_back("GetVersion"); }
  void Request_LogIn(bool, tolvex::RequestParams) override { requests.push_back("LogIn"); }
  void Request_LogInOldId(bool, tolvex::RequestParams) override { requests.push_back("LogInOldId"); }
  void Request_GetMyStocksRank(bool, tolvex::RequestParams) override { requests.push_back("GetMyStocksRank"); }
  void Request_GetRank(bool, tolvex::RequestParams) override { requests.push_back("GetRank"); }
  void Request_SendNotification(bool, tolvex::RequestParams) override { requests.push_back("SendNotification"); }

  std::vector<tolvex::SyncData> queued;
  std::vector<std::string> requests;
  int runs = 0;
  std::optional<std::string> location;
};

// The services started offline or with a server, the player service's door wired to a recording network and,
// when a test asks, to a test action table instead of the record's own operations.
class PlayerManagerTest : public coretest::ServiceTest {
 protected:
  // One test-only change action: the record and the parameter texts it was run with.
  using TestAction = std::function<void(tolvex::Player&, const tolvex::Player::ActionTexts&)>;

  void start(bool useServer) {
    tolvex::GameSettings::Current().isUseServer = useServer;
    tolvex::GameSettings::Current().useDebug = true;
    client().InitServices();
    manager().SetNetworkManager(&network);
  }

  tolvex::PlayerManager& manager() { return dynamic_cast<tolvex::PlayerManager&>(tolvex::MM::PlayerManager()); }

  // Runs actions from `actions` by name and records every run; an unknown name fails as the record's own
  // lookup does.
  void useTestActions() {
    manager().SetActionInvoker([this](tolvex::Player& player, const tolvex::SyncData& data) {
      invoked.push_back(data);
      const auto it = actions.find(data.actionToInvoke);
      if (it == actions.end()) throw std::invalid_argument("no test action " + data.actionToInvoke);
      it->second(player, data.actionParams);
    });
  }
  // Records the names of SyncPlayerDataEvent.
  void recordSyncEvents() {
    manager().SyncPlayerDataEvent().Add(
        engine::Delegate<const std::string&>::Bind(this, "sync", [this](const std::string& name) {
          synced.push_back(name);
        }));
  }

  // A delivered record: the default player's texts, written by a seeded draw.
  static std::shared_ptr<tolvex::Player> block(uint32_t seed = 3) {
    return std::make_shared<tolvex::Player>(tolvex::Player::Default(kNow, tolvex::testing::SeededDraw(seed)));
  }

  static inline const engine::DateTime kNow = engine::DateTime(2026, 5, 4, 18, 30, 0);

  RecordingNetwork network;
  std::map<std::string, TestAction> actions;
  std::vector<tolvex::SyncData> invoked;
  std::vector<std::string> synced;
};

}  // namespace playertest
