#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DroppableLink.h"
#include "core/GameSettings.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/MM.h"
#include "core/StartLoadingPage.h"
#include "core/StorageData.h"
#include "core/UIFixture.h"
#include "engine/SettingsStore.h"
#include "net/NetworkManager.h"
#include "player/Player.h"
#include "support/ServerSettings.h"
#include "support/TestServer.h"

namespace {

using tolvex::MM;
using State = tolvex::Enumerators::ApplicationState;

enum class Road { StoredId, LegacyKey, NoId };
enum class Loss {
  VersionUnread,  // the version check is lost before the server reads it
  LoginUnread,    // the login is lost before the server reads it
  AnswerUnread,   // the server answers the login and the game never reads the answer
};

struct StartCase {
  const char* name;
  Road road;
  Loss loss;
  State reached;
};

std::ostream& operator<<(std::ostream& out, const StartCase& c) { return out << c.name; }

// The start against the development server on loopback with the link lost at one step of it.
class StartReconnectTest : public nettest::DroppableServerTest, public ::testing::WithParamInterface<StartCase> {
 protected:
  void SetUp() override {
    DroppableServerTest::SetUp();
    const StartCase& c = GetParam();
    const int lostMessage = c.loss == Loss::VersionUnread ? 1 : 2;
    server = std::make_unique<testsupport::TestServer>(
        "version: \"1.0.0\"\n" +
        (c.loss == Loss::AnswerUnread ? std::string()
                                      : "faults:\n  - {after: " + std::to_string(lostMessage) + ", do: loseAndDrop}\n"));
    testsupport::UseServer(*server);
    loadCanvas("StartLoading");
    client().InitServices();
    MM::StateManager().ChangeApplicationState(State::STATE_START_LOADING);
    tolvex::GameSettings::Current().clientVersion = "1.0.0";
    useDroppableLink();
  }
  bool framesUntil(State wanted, double seconds) {
    for (double t = 0; t < seconds && MM::StateManager().AppState() != wanted; t += 1.0 / 60.0) {
      settle();
      frame();
    }
    settle();
    return MM::StateManager().AppState() == wanted;
  }
  int handled(const std::string& type) const {
    const auto& counts = server->Server().Handled();
    const auto it = counts.find(type);
    return it == counts.end() ? 0 : it->second;
  }

};

TEST_P(StartReconnectTest, TheStartGoesOnFromTheStepInFlight) {
  const StartCase& c = GetParam();
  const std::string id = *server->Server().Players().Create("ann", engine::DateTime(2026, 5, 4, 10, 0, 0)).record.uniqID;
  if (c.road == Road::StoredId) MM::DataManager().StorageData().uniqID = id;
  if (c.road == Road::LegacyKey) engine::SettingsStore::Instance().SetString(tolvex::StartLoadingPage::LegacyIdKey, id);

  if (c.loss == Loss::AnswerUnread) {
    // Up to the frame that sends the login (the version check and the login are the first two texts); the
    // server then answers it, and the link is lost before the game reads the answer.
    for (int i = 0; i < 600 && link->sends < 2; ++i) {
      settle();
      frame();
    }
    ASSERT_EQ(link->sends, 2);
    for (int i = 0; i < 30; ++i) server->Poll();
    link->Drop();
  }
  ASSERT_TRUE(framesUntil(c.reached, 10)) << "the start never finished";
  if (c.road == Road::LegacyKey) {
    // The old-id login is answered and its key forgotten.
    EXPECT_FALSE(engine::SettingsStore::Instance().HasKey(tolvex::StartLoadingPage::LegacyIdKey));
  }
  EXPECT_TRUE(net().IsConnected());
  if (c.reached == State::STATE_MAIN_MENU) {
    EXPECT_EQ(MM::PlayerManager().Player()->uniqID, id);
  }
  const char* login = c.road == Road::LegacyKey ? "C_LogInOldID_S" : "C_LogInUid_S";
  if (c.road != Road::NoId) {
    EXPECT_EQ(handled(login), c.loss == Loss::AnswerUnread ? 2 : 1) << "the login went out again after the loss";
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryStep, StartReconnectTest,
    ::testing::Values(StartCase{"IdVersionUnread", Road::StoredId, Loss::VersionUnread, State::STATE_MAIN_MENU},
                      StartCase{"IdLoginUnread", Road::StoredId, Loss::LoginUnread, State::STATE_MAIN_MENU},
                      StartCase{"IdAnswerUnread", Road::StoredId, Loss::AnswerUnread, State::STATE_MAIN_MENU},
                      StartCase{"LegacyVersionUnread", Road::LegacyKey, Loss::VersionUnread, State::STATE_MAIN_MENU},
                      StartCase{"LegacyLoginUnread", Road::LegacyKey, Loss::LoginUnread, State::STATE_MAIN_MENU},
                      StartCase{"LegacyAnswerUnread", Road::LegacyKey, Loss::AnswerUnread, State::STATE_MAIN_MENU},
                      StartCase{"TutorialVersionUnread", Road::NoId, Loss::VersionUnread, State::STATE_TUTORIAL}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
