/*
 * Plays rewarded videos while the client is stopped and checks that the rewards wait in the ad
 * manager and reach the server once, after the client restarts. The fixture points the client's
 * settings at a test server, then starts the services, and frames moves both ends forward
 * together. Player data exists twice, on the server and in the client, and both must show the same
 * reopen times at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameSettings.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/ITimerManager.h"
#include "core/MM.h"
#include "core/StorageData.h"
#include "core/UIFixture.h"
#include "net/ADManager.h"
#include "net/NetworkManager.h"
#include "platform/SdkScript.h"
#include "player/Player.h"
#include "support/TestServer.h"

namespace {

using tolvex::MM;
using tolvex::Enumerators::AdsCaller;
using tolvex::Enumerators::AdsType;

// Rewarded videos watched while the development server on loopback is out of reach, paid once it is back.
class AdRewardOnlineTest : public coretest::UIServiceTest {
 protected:
  void SetUp() override {
    UIServiceTest::SetUp();
    server = std::make_unique<testsupport::TestServer>();
    // Filled in after the server is made, whose Port() is needed here, and before InitServices
    // brings the client up.
    auto& settings = tolvex::GameSettings::Current();
    settings.isUseServer = true;
    settings.messageKey = testsupport::TestServer::MessageKey;
    settings.connectionKey = testsupport::TestServer::ConnectionKey;
    settings.getIP = "127.0.0.1";
    settings.getPort = server->Port();
    settings.rewardedAdUnitId = "00000000000000b2";
    engine::SdkScript::Current().rewarded = engine::SdkScript::AdOutcome::Available;
    loadCanvas("Tutorial");
    client().InitServices();
    announce(tolvex::Enumerators::ApplicationState::STATE_TUTORIAL);
  }
  void TearDown() override {
    client().DestroyInstance();
    server.reset();
    UIServiceTest::TearDown();
  }
  static tolvex::NetworkManager& net() { return dynamic_cast<tolvex::NetworkManager&>(MM::NetworkManager()); }
  void frames(double seconds) {
    // Steps at 60 frames a second, so 0.1 gives 6 frames; the 1e-9 keeps rounding in the summed
    // steps from adding a seventh. The pump after the loop handles what the last frame sent.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) {
      server->PumpUntilIdle([] { net().Update(); });
      frame();
    }
    server->PumpUntilIdle([] { net().Update(); });
  }
  int handled(const std::string& type) {
    const auto& counts = server->Server().Handled();
    const auto it = counts.find(type);
    return it == counts.end() ? 0 : it->second;
  }

  std::unique_ptr<testsupport::TestServer> server;
};

TEST_F(AdRewardOnlineTest, TwoVideosWatchedWhileTheServerIsAwayAreEachPaidOnceWhenItIsBack) {
  auto& stored = server->Server().Players().Create("ann", engine::DateTime(2026, 5, 4, 10, 0, 0));
  const std::string id = *stored.record.uniqID;
  MM::PlayerManager().SetPlayer(std::make_shared<tolvex::Player>(stored.record));
  MM::DataManager().StorageData().uniqID = id;
  net().RunNetworking();
  frames(0.2);
  ASSERT_TRUE(net().IsConnected());

  // Two closed accounts, on both ends, that reopen two hours from now on the server's clock.
  net().StopClient();
  frames(0.1);
  const engine::DateTime reopen = MM::TimerManager().ServerTime().AddSeconds(7200);
  const auto player = MM::PlayerManager().Player();
  // Client and server hold separate records, so both get the same closed state; otherwise the two
  // ends would start from different reopen times.
  for (auto* record : {&server->Server().Players().Find(id)->record, player.get()})
    for (std::size_t i : {0u, 1u}) {
      record->clients.at(i).status = tolvex::Enumerators::ClientStatus::UNAVALIABLE;
      record->clients.at(i).reopenTime = reopen;
    }
  for (std::size_t i : {0u, 1u}) {
    MM::AdManager().Reward({player->clients[i].name});
    MM::AdManager().ShowAD(AdsType::REWARDED, AdsCaller::CLIENT_RESET);
    frames(0.1);
  }
  frames(1.0);
  // Both videos have paid out on the device, but with the client stopped the rewards are held and
  // no change has reached the server.
  EXPECT_EQ(dynamic_cast<tolvex::ADManager&>(MM::AdManager()).WaitingRewards(), 2u);
  EXPECT_EQ(handled("C_ChangePlayerData_S"), 0);

  net().RestartClient();
  frames(1.0);
  const auto& onServer = server->Server().Players().Find(id)->record;
  for (std::size_t i : {0u, 1u}) {
    // Each reward takes one hour off its own account: a reopening 7200 seconds away becomes one
    // 3600 seconds away.
    EXPECT_EQ(onServer.clients[i].reopenTime, reopen.AddSeconds(-3600)) << i;
    EXPECT_EQ(MM::PlayerManager().Player()->clients[i].reopenTime, reopen.AddSeconds(-3600)) << i;
  }
  // One packet carries both rewards, so the count is 1 and not 2.
  EXPECT_EQ(handled("C_ChangePlayerData_S"), 1);
  EXPECT_EQ(dynamic_cast<tolvex::ADManager&>(MM::AdManager()).WaitingRewards(), 0u);
  frames(1.0);
  EXPECT_EQ(handled("C_ChangePlayerData_S"), 1) << "paid once";
}

}  // namespace
