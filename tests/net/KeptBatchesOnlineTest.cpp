#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DroppableLink.h"
#include "core/GameSettings.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/MM.h"
#include "core/StorageData.h"
#include "core/UIFixture.h"
#include "net/NetworkManager.h"
#include "player/Parser.h"
#include "player/Player.h"
#include "support/ServerSettings.h"
#include "support/TestServer.h"

namespace {

using tolvex::MM;

// One step of an interleaving between the game, the link and the server.
enum class Step {
  Send1,       // the game sends a batch of 1 FC, which the server has not read yet
  Send2,       // the same with 2 FC
  Send4,       // the same with 4 FC
  Server,      // the server reads and answers everything that has come
  Read,        // the game reads everything the server has answered
  Drop,        // the link is lost: what the game has not read is gone
  Back,        // the game reconnects and the link settles
  AskVersion,  // the game asks for the version again on the same connection (as a stock action does)
};

struct Interleaving {
  const char* name;
  const char* scenario;
  std::vector<Step> steps;
};

std::ostream& operator<<(std::ostream& out, const Interleaving& row) { return out << row.name; }

// The game's services over the real ENet link to the development server on loopback, played step by step so
// that each message's place between the other messages is the test's choice.
class KeptBatchesTest : public nettest::DroppableServerTest, public ::testing::WithParamInterface<Interleaving> {
 protected:
  void SetUp() override {
    DroppableServerTest::SetUp();
    server = std::make_unique<testsupport::TestServer>(GetParam().scenario);
    testsupport::UseServer(*server);
    // A client the server's version lets play, so that its version answers install their blocks.
    tolvex::GameSettings::Current().clientVersion = "1.0.0";
    loadCanvas("Tutorial");
    client().InitServices();
    MM::StateManager().ChangeApplicationState(tolvex::Enumerators::ApplicationState::STATE_TUTORIAL);
    auto& stored = server->Server().Players().Create("ann", engine::DateTime(2026, 5, 4, 10, 0, 0));
    id = *stored.record.uniqID;
    MM::PlayerManager().SetPlayer(std::make_shared<tolvex::Player>(stored.record));
    MM::DataManager().StorageData().uniqID = id;
    useDroppableLink();
    net().RunNetworking();
    settledFrames(0.2);
    ASSERT_TRUE(net().IsConnected());
    fc = MM::PlayerManager().Player()->fc;
  }

  void settledFrames(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) {
      settle();
      frame();
    }
    settle();
  }
  // Frames until the sync loop has sent the action queued, the server left unpolled; while the link is down
  // the action only waits.
  void sendBatch(int amount) {
    net().AddDataToSync({"ChangeFC", std::vector<std::string>{tolvex::Parser::Parse(amount), tolvex::Parser::Parse(true)}});
    if (!net().IsConnected()) return;
    for (int i = 0; i < 12 && !net().DataToSync().empty(); ++i) frame();
    ASSERT_TRUE(net().DataToSync().empty()) << "the batch went out";
  }
  void serverReads() {
    for (int i = 0; i < 30; ++i) server->Poll();
  }
  void run(Step step) {
    switch (step) {
      case Step::Send1: sendBatch(1); break;
      case Step::Send2: sendBatch(2); break;
      case Step::Send4: sendBatch(4); break;
      case Step::Server: serverReads(); break;
      case Step::Read: net().Update(); break;
      case Step::Drop:
        link->Drop();
        net().Update();
        ASSERT_FALSE(net().IsConnected());
        break;
      case Step::Back: settledFrames(1.5); break;
      case Step::AskVersion: net().Request_GetVersion(false, std::nullopt); break;
    }
  }
  std::string id;
  uint64_t fc = 0;
};

// Whatever the order of echoes, blocks and losses, every batch is applied once on each end and both ends hold
// the same amounts; the amounts are powers of two, so any batch applied twice or lost shows in the sum.
TEST_P(KeptBatchesTest, EachBatchIsAppliedOnceOnBothEnds) {
  const Interleaving& row = GetParam();
  int sum = 0;
  for (Step step : row.steps) {
    run(step);
    if (step == Step::Send1) sum += 1;
    if (step == Step::Send2) sum += 2;
    if (step == Step::Send4) sum += 4;
  }
  settledFrames(2.5);
  EXPECT_TRUE(net().IsConnected());
  EXPECT_EQ(server->Server().Players().Find(id)->record.fc, fc + sum) << "the server's copy";
  EXPECT_EQ(MM::PlayerManager().Player()->fc, fc + sum) << "the game's copy";
  EXPECT_THAT(net().UnconfirmedBatches(), testing::IsEmpty());
}

// The version check is the connection's first message, so the first batch is message 2 and the second one 3.
const char* const kFirstBatchLost = "faults:\n  - {after: 2, do: loseAndDrop}\n";
const char* const kSecondBatchLost = "faults:\n  - {after: 3, do: loseAndDrop}\n";

using S = Step;
INSTANTIATE_TEST_SUITE_P(
    Interleavings, KeptBatchesTest,
    ::testing::Values(
        Interleaving{"EchoThenBlock", "", {S::Send1, S::Server, S::Read, S::Drop, S::Back}},
        Interleaving{"BlockBuiltBeforeTheBatchThenItsEcho", "", {S::AskVersion, S::Send1, S::Server, S::Read}},
        Interleaving{"LostBeforeTheServerReadItThenBlockThenEcho", kFirstBatchLost,
                     {S::Send1, S::Server, S::Read, S::Back}},
        Interleaving{"TakenThenLostBeforeItsEcho", "", {S::Send1, S::Server, S::Drop, S::Back}},
        Interleaving{"ReSentThenLostBeforeItsEcho", kFirstBatchLost,
                     {S::Send1, S::Server, S::Read, S::Back, S::Send2, S::Server, S::Drop, S::Back}},
        Interleaving{"TwoInFlightEchoedTogether", "", {S::Send1, S::Send2, S::Server, S::Read}},
        Interleaving{"TwoInFlightTakenThenLost", "", {S::Send1, S::Send2, S::Server, S::Drop, S::Back}},
        Interleaving{"TwoInFlightTheSecondLost", kSecondBatchLost, {S::Send1, S::Send2, S::Server, S::Read, S::Back}},
        Interleaving{"TwoInFlightOneEchoedThenLostThenAThird", "",
                     {S::Send1, S::Server, S::Send2, S::Read, S::Drop, S::Send4, S::Back}},
        Interleaving{"LostBeforeTheServerReadItWithANewBatchQueued", kFirstBatchLost,
                     {S::Send1, S::Server, S::Read, S::Send2, S::Back, S::Send4, S::Server, S::Read}},
        Interleaving{"TwoLossesInARow", "faults:\n  - {after: 2, do: loseAndDrop}\n  - {after: 5, do: loseAndDrop}\n",
                     {S::Send1, S::Server, S::Read, S::Back, S::Send2, S::Server, S::Read, S::Back}}));

}  // namespace
