#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/IStateManager.h"
#include "core/MainFixture.h"
#include "core/MM.h"
#include "net/NetworkManager.h"
#include "player/Parser.h"
#include "support/TestServer.h"

namespace {

using tolvex::Enumerators::ApplicationState;

struct PauseCase {
  const char* scene;                   // the scene the game starts in
  std::optional<ApplicationState> goTo;  // a state asked for once the first one is there
  double wait;                         // game seconds from the start to the pause
  ApplicationState pausedIn;
};

std::ostream& operator<<(std::ostream& out, const PauseCase& c) {
  return out << c.scene << " " << static_cast<int>(c.pausedIn);
}

// The app entry component started against the development server on loopback, paused and resumed as the
// platform does it, in each state the game can be in.
class PauseResumeTest : public coretest::MainTest, public ::testing::WithParamInterface<PauseCase> {
 protected:
  void SetUp() override {
    MainTest::SetUp();
    server = std::make_unique<testsupport::TestServer>();
    const std::string settings = "        isUseServer: true\n        serverHost: 127.0.0.1\n        port: " +
                                 std::to_string(server->Port()) + "\n        messageKey: " +
                                 testsupport::TestServer::MessageKey + "\n        connectionKey: " +
                                 testsupport::TestServer::ConnectionKey + "\n";
    for (const SceneEntry& scene : kScenes) eng->Scenes().AddScene(scene.name, sceneYaml(scene.value, settings));
  }
  void TearDown() override {
    MainTest::TearDown();
    server.reset();
  }
  static tolvex::NetworkManager& net() { return dynamic_cast<tolvex::NetworkManager&>(tolvex::MM::NetworkManager()); }
  // Game frames with the server answering between them.
  void play(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) {
      eng->Advance(1.0 / 60.0);
      server->PumpUntilIdle([] { net().Update(); });
    }
  }
  int handled(const std::string& type) const {
    const auto& counts = server->Server().Handled();
    const auto it = counts.find(type);
    return it == counts.end() ? 0 : it->second;
  }

  std::unique_ptr<testsupport::TestServer> server;
};

// A resume brings the link back in every state, and what was asked for while paused goes out once it is back.
TEST_P(PauseResumeTest, AResumeBringsTheLinkBackAndWhatWaitedGoesOut) {
  const PauseCase& c = GetParam();
  start(c.scene);
  if (c.goTo) {
    play(1.2);
    states().ChangeApplicationState(*c.goTo);
  }
  play(c.wait);
  ASSERT_EQ(states().AppState(), c.pausedIn);
  ASSERT_TRUE(net().IsConnected());
  const int versions = handled("C_GetVersion_S");

  eng->SetPaused(true);
  EXPECT_FALSE(net().IsConnected());
  net().AddDataToSync({"ChangeFC", std::vector<std::string>{tolvex::Parser::Parse(1), tolvex::Parser::Parse(true)}});
  net().Request_GetRank(false, std::nullopt);
  eng->SetPaused(false);
  play(1.0);

  EXPECT_TRUE(net().IsConnected());
  EXPECT_EQ(handled("C_GetVersion_S"), versions + 1) << "the handshake of the new connection";
  EXPECT_EQ(handled("C_GetRank_S"), 1) << "the request held while paused";
  EXPECT_EQ(handled("C_ChangePlayerData_S"), 1) << "the change queued while paused";
  EXPECT_TRUE(net().DataToSync().empty());
  EXPECT_TRUE(net().Requests().empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryState, PauseResumeTest,
    ::testing::Values(PauseCase{"Tutorial", std::nullopt, 0.5, ApplicationState::NONE},
                      PauseCase{"StartLoading", std::nullopt, 0.5, ApplicationState::STATE_START_LOADING},
                      PauseCase{"Loading", std::nullopt, 0.5, ApplicationState::STATE_LOADING},
                      PauseCase{"Tutorial", std::nullopt, 1.5, ApplicationState::STATE_TUTORIAL},
                      PauseCase{"MainMenu", std::nullopt, 3.5, ApplicationState::STATE_MAIN_MENU},
                      PauseCase{"MainMenu", ApplicationState::STATE_TRADE_WHEEL, 0.2, ApplicationState::STATE_TRADE_WHEEL},
                      PauseCase{"MainMenu", ApplicationState::STATE_LEGENDS, 3.0, ApplicationState::STATE_LEGENDS},
                      PauseCase{"PersonalTrade", std::nullopt, 3.5, ApplicationState::STATE_PERSONAL_TRADE},
                      PauseCase{"IFC", std::nullopt, 7.5, ApplicationState::STATE_IFC}),
    [](const auto& info) { return std::string(info.param.scene) + "_" + std::to_string(static_cast<int>(info.param.pausedIn)); });

}  // namespace
