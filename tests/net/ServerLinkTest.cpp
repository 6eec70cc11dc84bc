/*
 * Runs the game's client services against a TestServer and checks both ends after an exchange.
 * SetUp builds the server from a scenario text, points the client at it and starts the services;
 * derived fixtures override the scenario, scene or start state to script faults, fixed answers or
 * versions. Tests then call the network manager and let virtual time pass with frames() or
 * framesUntil(). Outcomes are read from the server's message counts and player store, the client's
 * player and save, and the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GameSettings.h"
#include "core/ITimerManager.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"
#include "core/EnumeratorsUI.h"
#include "core/StartLoadingPage.h"
#include "engine/SettingsStore.h"
#include "core/MM.h"
#include "core/StorageData.h"
#include "core/UIFixture.h"
#include "net/ADManager.h"
#include "net/IADManager.h"
#include "net/NetMsg.h"
#include "net/NetworkManager.h"
#include "platform/SdkScript.h"
#include "player/Parser.h"
#include "player/Player.h"
#include "support/ServerSettings.h"
#include "support/TestServer.h"

namespace {

using ::testing::SizeIs;
using tolvex::MM;

// The game's services over the real link to the development server on loopback. Every step pumps both ends
// until the link is idle, so virtual time never moves on while a message is in flight.
class ServerLinkTest : public coretest::UIServiceTest {
 protected:
  // The server has to exist before the services start, and the state change needs both scene and
  // services in place. The virtual hooks are called here and not in a constructor, so that
  // overrides in derived fixtures take effect.
  void SetUp() override {
    UIServiceTest::SetUp();
    server = std::make_unique<testsupport::TestServer>(scenario());
    testsupport::UseServer(*server);
    loadCanvas(sceneName());
    client().InitServices();
    MM::StateManager().ChangeApplicationState(sceneState());
  }
  // The client goes first, while the server it is linked to still exists.
  void TearDown() override {
    client().DestroyInstance();
    server.reset();
    UIServiceTest::TearDown();
  }
  virtual std::string scenario() const { return ""; }
  virtual std::string sceneName() const { return "Tutorial"; }
  virtual tolvex::Enumerators::ApplicationState sceneState() const {
    return tolvex::Enumerators::ApplicationState::STATE_TUTORIAL;
  }
  static tolvex::Enumerators::ApplicationState state() { return MM::StateManager().AppState(); }
  // Frames until the state is `wanted`, at most `seconds` of virtual time.
  bool framesUntil(tolvex::Enumerators::ApplicationState wanted, double seconds) {
    // The state is looked at after each 0.1 seconds, about a hundred times in 10 seconds. It is
    // read once more for the result, so a state reached in the last slice still counts.
    for (double t = 0; t < seconds && state() != wanted; t += 0.1) frames(0.1);
    return state() == wanted;
  }

  static tolvex::NetworkManager& net() { return dynamic_cast<tolvex::NetworkManager&>(MM::NetworkManager()); }
  void settle() {
    // Only the link is polled here: the other services' frame work runs once per frame.
    server->PumpUntilIdle([] { net().Update(); });
  }
  // Frames of virtual time, the link settled before each.
  void frames(double seconds) {
    // The small margin absorbs rounding: 0.1 seconds are six frames of 1/60, and a sum just below
    // 0.1 could otherwise start a seventh. The settle after the loop delivers what the final frame
    // sent, so a test can check the outcome at once.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) {
      settle();
      frame();
    }
    settle();
  }
  // A type that never arrived has no entry and counts as 0. The counts begin anew when the server
  // is restarted.
  int handled(const std::string& type) {
    const auto& counts = server->Server().Handled();
    const auto it = counts.find(type);
    return it == counts.end() ? 0 : it->second;
  }
  std::vector<std::string> linesWith(const std::string& part) const {
    std::vector<std::string> found;
    for (const auto& line : log.Lines())
      if (line.find(part) != std::string::npos) found.push_back(line);
    return found;
  }
  // A player the server knows, installed on the client as its data block would install it.
  std::string knownPlayer() {
    // Skips the login: the record goes into the server's store, a separate copy becomes the
    // client's player, and the save gets the id. A change therefore has to reach both copies,
    // which is what the tests compare.
    auto& stored = server->Server().Players().Create("ann", engine::DateTime(2026, 5, 4, 10, 0, 0));
    const std::string id = *stored.record.uniqID;
    MM::PlayerManager().SetPlayer(std::make_shared<tolvex::Player>(stored.record));
    MM::DataManager().StorageData().uniqID = id;
    return id;
  }

  std::unique_ptr<testsupport::TestServer> server;
};

TEST_F(ServerLinkTest, ConnectsWithTheKeyAndTheVersionAnswerComesBack) {
  net().RunNetworking();
  frames(0.1);
  EXPECT_TRUE(net().IsConnected());
  EXPECT_EQ(handled("C_GetVersion_S"), 1);
  EXPECT_THAT(linesWith("On_S_SendVersion_C success."), SizeIs(1));
}

TEST_F(ServerLinkTest, ABatchQueuedWhileDisconnectedGoesOutOnceAfterTheReconnect) {
  const std::string id = knownPlayer();
  const auto fc = MM::PlayerManager().Player()->fc;
  const std::string one = tolvex::Parser::Parse(1);
  const std::string yes = tolvex::Parser::Parse(true);
  net().RunNetworking();
  frames(0.1);
  ASSERT_TRUE(net().IsConnected());
  net().StopClient();
  net().AddDataToSync({"ChangeFC", std::vector<std::string>{one, yes}});
  net().AddDataToSync({"ChangeFC", std::vector<std::string>{one, yes}});
  // Both actions wait in the client while the link is down. After the reconnect they travel in one
  // message and fc grows by 1 + 1 = 2 on both ends; 4 would mean the batch was applied twice.
  frames(0.3);
  EXPECT_EQ(handled("C_ChangePlayerData_S"), 0);

  net().RestartClient();
  frames(0.5);
  EXPECT_EQ(handled("C_ChangePlayerData_S"), 1);
  EXPECT_EQ(MM::PlayerManager().Player()->fc, fc + 2);
  EXPECT_EQ(server->Server().Players().Find(id)->record.fc, fc + 2);
  frames(0.5);
  EXPECT_EQ(handled("C_ChangePlayerData_S"), 1) << "sent once";
}

class ServerLossTest : public ServerLinkTest {
 protected:
  // The second message (the first batch, after the version check) is lost with the link.
  std::string scenario() const override { return "faults:\n  - {after: 2, do: loseAndDrop}\n"; }
};

// The link drops right after a batch went out and before the server saw it: the batch goes out again after
// the reconnect, and its actions are applied once on both sides.
TEST_F(ServerLossTest, ADropRightAfterABatchLosesNothing) {
  const std::string id = knownPlayer();
  const auto fc = MM::PlayerManager().Player()->fc;
  net().RunNetworking();
  frames(0.1);
  net().AddDataToSync({"ChangeFC", std::vector<std::string>{tolvex::Parser::Parse(3), tolvex::Parser::Parse(true)}});
  frames(0.2);
  // The batch stays unconfirmed because no echo has come. The client then reconnects by itself
  // within 1.2 seconds, with no RestartClient here.
  EXPECT_FALSE(net().IsConnected());
  EXPECT_EQ(net().UnconfirmedBatches().size(), 1u) << "sent, lost, kept";
  frames(1.2);
  EXPECT_TRUE(net().IsConnected());
  // Sent twice but applied once: fc is up by 3 on both ends, not 6, and the echo has taken the
  // batch off the unconfirmed list.
  EXPECT_EQ(MM::PlayerManager().Player()->fc, fc + 3);
  EXPECT_EQ(server->Server().Players().Find(id)->record.fc, fc + 3);
  EXPECT_THAT(net().UnconfirmedBatches(), testing::IsEmpty());
}

TEST_F(ServerLinkTest, AServerRestartKeepsEveryPlayer) {
  const std::string id = knownPlayer();
  net().RunNetworking();
  frames(0.1);
  net().AddDataToSync({"ChangeFC", std::vector<std::string>{tolvex::Parser::Parse(4), tolvex::Parser::Parse(true)}});
  frames(0.3);
  const std::string before = tolvex::Parser::Parse(server->Server().Players().Find(id)->record);
  // Stopping and settling first lets the server see the link close before it restarts. The player
  // is looked up again afterwards instead of through an older reference.
  net().StopClient();
  settle();
  server->Restart();
  ASSERT_NE(server->Server().Players().Find(id), nullptr);
  EXPECT_EQ(tolvex::Parser::Parse(server->Server().Players().Find(id)->record), before);
  net().RestartClient();
  frames(0.1);
  EXPECT_EQ(handled("C_GetVersion_S"), 1) << "the restarted server answers the same player";
}

class ServerFaultTest : public ServerLinkTest {
 protected:
  // One connection is refused first. The four faults share the count 1, so they all follow the
  // first message on the connection that succeeds, the version request.
  std::string scenario() const override {
    return "refuseConnections: 1\n"
           "faults:\n"
           "  - {after: 1, do: undecipherable}\n"
           "  - {after: 1, do: unknownType}\n"
           "  - {after: 1, do: noMark}\n"
           "  - {after: 1, do: restart}\n";
  }
};

TEST_F(ServerFaultTest, ARefusedKeyIsRetriedAndBadMessagesAreDropped) {
  net().RunNetworking();
  // 0.2 seconds cover the refused try alone; the retry falls within the second that follows. The
  // bad messages leave a log line each and do not break the link, since the restart notice is
  // still handled.
  frames(0.2);
  EXPECT_FALSE(net().IsConnected());
  EXPECT_THAT(linesWith("Reason: ConnectionKeyRefused"), SizeIs(1));
  frames(1.0);
  EXPECT_TRUE(net().IsConnected());
  EXPECT_THAT(linesWith("Dropped a message: a payload that does not decipher"), SizeIs(1));
  EXPECT_THAT(linesWith("Dropped a message: a message text without its type mark"), SizeIs(1));
  EXPECT_THAT(linesWith("No such method: On_99"), SizeIs(1));
  EXPECT_THAT(linesWith("On_S_Restart success."), SizeIs(1));
  // No line may contain the connection key, not even the one that reports its refusal.
  for (const auto& line : log.Lines()) EXPECT_EQ(line.find(testsupport::TestServer::ConnectionKey), std::string::npos);
}

// ---- the start-up against the server -----------------------------------------------------------

using State = tolvex::Enumerators::ApplicationState;

class ServerStartTest : public ServerLinkTest {
 protected:
  std::string sceneName() const override { return "StartLoading"; }
  State sceneState() const override { return State::STATE_START_LOADING; }
  void SetUp() override {
    ServerLinkTest::SetUp();
    // Matches the version in the scenario; an older client stops at the update popup, as in
    // ServerOutdatedClientTest.
    tolvex::GameSettings::Current().clientVersion = "1.0.0";
  }
  // Derived fixtures add to the version line through extra(), so the version check still passes.
  // Overriding scenario() itself replaces that line too.
  std::string scenario() const override { return "version: \"1.0.0\"\n" + extra(); }
  virtual std::string extra() const { return ""; }
  // A player the server knows, whose id alone the local save holds.
  std::string storedPlayer() {
    auto& stored = server->Server().Players().Create("ann", engine::DateTime(2026, 5, 4, 10, 0, 0));
    // Unlike knownPlayer, this gives the client no player object, so the player has to come with
    // the login answer.
    MM::DataManager().StorageData().uniqID = *stored.record.uniqID;
    return *stored.record.uniqID;
  }
  tolvex::StorageData& storage() { return MM::DataManager().StorageData(); }
  bool versionAccepted() { return MM::DataManager().LoadingParts()[tolvex::LoadingPart::VersionAccepted]; }
};

TEST_F(ServerStartTest, AKnownIdLogsInToTheMainMenu) {
  const std::string id = storedPlayer();
  ASSERT_TRUE(framesUntil(State::STATE_MAIN_MENU, 10));
  EXPECT_EQ(handled("C_GetVersion_S"), 1);
  EXPECT_EQ(handled("C_LogInUid_S"), 1);
  EXPECT_EQ(MM::PlayerManager().Player()->uniqID, id);
  EXPECT_EQ(MM::PlayerManager().Player()->name, "ann");
  EXPECT_TRUE(storage().isTutorComplete);
  EXPECT_THAT(linesWith("Client successfully login on server!"), SizeIs(1));

  // A reconnect repeats the handshake only.
  net().StopClient();
  net().RestartClient();
  frames(0.5);
  EXPECT_EQ(handled("C_GetVersion_S"), 2);
  EXPECT_EQ(handled("C_LogInUid_S"), 1);
  EXPECT_EQ(state(), State::STATE_MAIN_MENU);
}

TEST_F(ServerStartTest, TheLegacyIdLogsInOnceAndIsForgotten) {
  const std::string id = storedPlayer();
  // storedPlayer has put the id in the save; clearing it leaves the legacy key as the one source.
  // After the login the id is in the save and the key is gone, so a later start no longer depends
  // on it.
  storage().uniqID.clear();
  engine::SettingsStore::Instance().SetString(tolvex::StartLoadingPage::LegacyIdKey, id);
  ASSERT_TRUE(framesUntil(State::STATE_MAIN_MENU, 10));
  EXPECT_EQ(handled("C_LogInOldID_S"), 1);
  EXPECT_EQ(storage().uniqID, id);
  EXPECT_FALSE(engine::SettingsStore::Instance().HasKey(tolvex::StartLoadingPage::LegacyIdKey));
}

// The server does not know the stored id: the save is reset, a copy kept, and the tutorial starts.
TEST_F(ServerStartTest, AnUnknownIdStartsTheTutorialAndKeepsACopyOfTheSave) {
  frames(0.1);
  storage().uniqID = "P-GONE";
  ASSERT_TRUE(framesUntil(State::STATE_TUTORIAL, 10));
  // The tutorial starts without a login being sent, whereas a refused login counts one.
  EXPECT_EQ(handled("C_LogInUid_S"), 0);
  EXPECT_EQ(storage().uniqID, "");
  EXPECT_THAT(linesWith("The save of player id \"P-GONE\" is kept as"), SizeIs(1));
}

// A new player named in the tutorial is logged in by the stored id when the game starts again.
TEST_F(ServerStartTest, ANewPlayerNamedInTheTutorialLogsInOnTheNextRun) {
  ASSERT_TRUE(framesUntil(State::STATE_TUTORIAL, 10));
  net().Request_SetName(true, std::vector<std::string>{"zoe", "", "", "", net().Device(), ""});
  frames(1.5);  // the answer, then the save
  const std::string id = storage().uniqID;
  ASSERT_FALSE(id.empty());

  // A second run of the game: the client is torn down and rebuilt in the order of SetUp, while the
  // server keeps running and still knows zoe. The count of 1 below shows that the first run did
  // not log in by id.
  client().DestroyInstance();
  loadCanvas(sceneName());
  client().InitServices();
  MM::StateManager().ChangeApplicationState(sceneState());
  tolvex::GameSettings::Current().clientVersion = "1.0.0";
  ASSERT_TRUE(framesUntil(State::STATE_MAIN_MENU, 10));
  EXPECT_EQ(handled("C_LogInUid_S"), 1);
  EXPECT_EQ(MM::PlayerManager().Player()->name, "zoe");
  EXPECT_EQ(storage().uniqID, id);
}

class ServerRefusedLoginTest : public ServerStartTest {
 protected:
  // Scripts the login answer alone, so the version check before it still runs as usual.
  std::string extra() const override { return "answers:\n  S_LogInResult_C: [\"False\"]\n"; }
};

TEST_F(ServerRefusedLoginTest, ARefusedLoginStartsTheTutorialAfterKeepingACopy) {
  frames(0.1);
  storedPlayer();
  ASSERT_TRUE(framesUntil(State::STATE_TUTORIAL, 10));
  EXPECT_EQ(handled("C_LogInUid_S"), 1);
  EXPECT_EQ(storage().uniqID, "");
  EXPECT_THAT(linesWith("Client failed login on server!"), SizeIs(1));
  EXPECT_THAT(linesWith("is kept as"), SizeIs(1));
}

class ServerCutBlockTest : public ServerStartTest {
 protected:
  // The answer claims success, but its data ends before a whole player block.
  std::string extra() const override {
    return "answers:\n  S_LogInResult_C: [\"True\", \"639000000000000000\", \"null\"]\n";
  }
};

TEST_F(ServerCutBlockTest, ALoginWithABlockCutShortChangesNothing) {
  const std::string id = storedPlayer();
  // Success in the first field is not enough: the block must be read whole before the save or the
  // state changes. The id stays, so a later start can try again.
  EXPECT_FALSE(framesUntil(State::STATE_MAIN_MENU, 6));
  EXPECT_EQ(handled("C_LogInUid_S"), 1);
  EXPECT_FALSE(storage().isTutorComplete);
  EXPECT_EQ(storage().uniqID, id);
}

class ServerOutdatedClientTest : public ServerStartTest {
 protected:
  // Overrides scenario() and not extra() because the version line itself must differ: 1.0.10 here
  // against the client's 1.0.0.
  std::string scenario() const override { return "version: \"1.0.10\"\n"; }
};

TEST_F(ServerOutdatedClientTest, AnOutdatedClientSeesTheUpdatePopupAndGoesNoFurther) {
  storedPlayer();
  frames(6);
  EXPECT_EQ(state(), State::STATE_START_LOADING);
  EXPECT_TRUE(root("failversionpopup")->ActiveSelf());
  EXPECT_FALSE(versionAccepted());
  // The stored id is known to the server, yet it is not sent, as the version check comes before
  // the login.
  EXPECT_EQ(handled("C_LogInUid_S"), 0);
  using UIKey = tolvex::Enumerators::UIElementEnum;
  EXPECT_EQ(MM::UIManager().GetElement(UIKey::POPUP_WAIT), nullptr) << "the start-up has no wait popup";
  for (const UIKey key : {UIKey::POPUP_FAIL_VERSION, UIKey::POPUP_NOINTERNET, UIKey::POPUP_SERVER_RESTART})
    EXPECT_NE(MM::UIManager().GetElement(key), nullptr);
}

// ---- the game against the server ---------------------------------------------------------------

TEST_F(ServerLinkTest, TheTutorialChecksAndSetsTheFirstName) {
  std::vector<std::string> seen;
  // One handler listens to both events, so seen holds the answers in order of arrival. It refers
  // to a local vector and must be removed before the test returns.
  auto record = tolvex::ClientNetworkDataEvent::Handler::Bind(this, "names", [&](const std::vector<std::any>& v) {
    seen.push_back(std::any_cast<bool>(v.at(0)) ? "true" : "false");
  });
  net().Event_NameChecked().Add(record);
  net().Event_NameSetted().Add(record);
  server->Server().Players().Create("taken", engine::DateTime(2026, 5, 4, 10, 0, 0));
  net().RunNetworking();
  frames(0.1);
  net().Request_CheckName(true, std::vector<std::string>{"taken"});
  frames(0.1);
  net().Request_CheckName(true, std::vector<std::string>{"zoe"});
  frames(0.1);
  // Setting the name does more than the checks before it: its answer also installs the new player
  // and writes the id to the save.
  net().Request_SetName(true, std::vector<std::string>{"zoe", "", "", "", net().Device(), ""});
  frames(0.1);
  net().Event_NameChecked().Remove(record);
  net().Event_NameSetted().Remove(record);
  EXPECT_THAT(seen, testing::ElementsAre("false", "true", "true"));
  const auto player = MM::PlayerManager().Player();
  EXPECT_EQ(player->name, "zoe");
  EXPECT_EQ(MM::DataManager().StorageData().uniqID, player->uniqID);
  EXPECT_TRUE(MM::DataManager().StorageData().isTutorComplete);
  EXPECT_NE(server->Server().Players().Find(*player->uniqID), nullptr);
}

TEST_F(ServerLinkTest, AnEchoOfThreeActionsAppliesThemAll) {
  const std::string id = knownPlayer();
  const auto fc = MM::PlayerManager().Player()->fc;
  net().RunNetworking();
  frames(0.1);
  // No frame runs between the three calls, so they go out as one message worth 1 + 2 + 3 = 6.
  for (int n : {1, 2, 3})
    net().AddDataToSync({"ChangeFC", std::vector<std::string>{tolvex::Parser::Parse(n), tolvex::Parser::Parse(true)}});
  frames(0.3);
  EXPECT_EQ(handled("C_ChangePlayerData_S"), 1);
  EXPECT_EQ(MM::PlayerManager().Player()->fc, fc + 6);
  EXPECT_EQ(server->Server().Players().Find(id)->record.fc, fc + 6);
}

class ServerBadEchoTest : public ServerLinkTest {
 protected:
  // The version request is message 1, so the fault meets message 2, the first batch.
  std::string scenario() const override { return "faults:\n  - {after: 2, do: badActionInEcho}\n"; }
};

TEST_F(ServerBadEchoTest, AnEchoWhoseMiddleActionFailsAppliesTheOthers) {
  knownPlayer();
  const auto fc = MM::PlayerManager().Player()->fc;
  net().RunNetworking();
  frames(0.1);
  for (int n : {1, 2})
    net().AddDataToSync({"ChangeFC", std::vector<std::string>{tolvex::Parser::Parse(n), tolvex::Parser::Parse(true)}});
  frames(0.3);
  // The actions around the bad one still apply, 1 + 2 = 3, and the batch counts as confirmed. Left
  // on the list, it would be due to go out again.
  EXPECT_EQ(MM::PlayerManager().Player()->fc, fc + 3);
  EXPECT_THAT(net().UnconfirmedBatches(), testing::IsEmpty());
}

class ServerPlayRefusedTest : public ServerLinkTest {
 protected:
  std::string scenario() const override { return "canPlay: false\n"; }
};

TEST_F(ServerPlayRefusedTest, APlayRefusalKeepsAnUnfinishedTutorialAndLeavesPlayingStates) {
  knownPlayer();
  net().RunNetworking();
  frames(0.1);
  EXPECT_FALSE(net().IsCanPlay());
  EXPECT_EQ(state(), State::STATE_TUTORIAL);
  // The trade wheel and the legends are left for the main menu, and the main menu itself stays.
  // The count of 3 covers these requests alone: the first refusal came with the connection,
  // without this message.
  for (const State playing : {State::STATE_TRADE_WHEEL, State::STATE_LEGENDS, State::STATE_MAIN_MENU}) {
    MM::StateManager().ChangeApplicationState(playing);
    net().Request_CheckIsCanPlay(true, std::nullopt);
    frames(0.1);
    EXPECT_EQ(state(), State::STATE_MAIN_MENU);
  }
  EXPECT_EQ(handled("C_CheckIsCanPlay_S"), 3);
}

class ServerRestartTest : public ServerLinkTest {
 protected:
  // The notice follows the first message, which is the version request.
  std::string scenario() const override { return "faults:\n  - {after: 1, do: restart}\n"; }
};

TEST_F(ServerRestartTest, ARestartNoticeGoesWithTheReconnectThatRepeatsTheHandshake) {
  knownPlayer();
  net().RunNetworking();
  frames(0.1);
  EXPECT_TRUE(root("serverrestartpopup")->ActiveSelf());
  // The server goes down for its restart and the link comes back.
  net().StopClient();
  // The test does not close the popup itself; it goes with the new connection. The second version
  // request shows that the handshake ran again.
  net().RestartClient();
  frames(0.5);
  EXPECT_TRUE(net().IsConnected());
  EXPECT_FALSE(root("serverrestartpopup")->ActiveSelf());
  EXPECT_EQ(handled("C_GetVersion_S"), 2);
}

class ServerTournamentEndTest : public ServerLinkTest {
 protected:
  std::string scenario() const override { return "faults:\n  - {after: 1, do: tournamentEnd}\n"; }
};

TEST_F(ServerTournamentEndTest, TheTournamentEndBringsAFreshBlock) {
  const std::string id = knownPlayer();
  net().RunNetworking();
  frames(0.1);
  // The client asks for the data by itself once the notice has come. The fresh block must leave
  // the player's id and the current state as they were.
  EXPECT_EQ(handled("C_GetDataOnTournamentEnd_S"), 1);
  EXPECT_THAT(linesWith("On_S_SendDataOnTournamentEnd_C success."), SizeIs(1));
  EXPECT_EQ(MM::DataManager().StorageData().uniqID, id);
  EXPECT_EQ(state(), State::STATE_TUTORIAL);
}

// Rewarded videos watched while the server is out of reach: each is paid once, in one batch, when it is back.
TEST_F(ServerLinkTest, TwoRewardedVideosWatchedWhileTheServerIsAwayAreEachPaidOnceWhenItIsBack) {
  tolvex::GameSettings::Current().rewardedAdUnitId = "00000000000000b2";
  engine::SdkScript::Current().rewarded = engine::SdkScript::AdOutcome::Available;
  const std::string id = knownPlayer();
  net().RunNetworking();
  frames(0.2);
  ASSERT_TRUE(net().IsConnected());

  // Two closed accounts, on both ends, that reopen two hours from now on the server's clock.
  net().StopClient();
  frames(0.1);
  const engine::DateTime reopen = MM::TimerManager().ServerTime().AddSeconds(7200);
  const auto player = MM::PlayerManager().Player();
  // Server and client hold separate records, so the same accounts must be closed in both.
  for (auto* record : {&server->Server().Players().Find(id)->record, player.get()})
    for (std::size_t i : {0u, 1u}) {
      record->clients.at(i).status = tolvex::Enumerators::ClientStatus::UNAVALIABLE;
      record->clients.at(i).reopenTime = reopen;
    }
  for (std::size_t i : {0u, 1u}) {
    // Reward names the client that the ad is to pay for, so it comes before ShowAD.
    MM::AdManager().Reward({player->clients[i].name});
    MM::AdManager().ShowAD(tolvex::Enumerators::AdsType::REWARDED, tolvex::Enumerators::AdsCaller::CLIENT_RESET);
    frames(0.1);
  }
  frames(1.0);
  // Both rewards wait in the ad manager, and the server has seen no batch yet.
  EXPECT_EQ(dynamic_cast<tolvex::ADManager&>(MM::AdManager()).WaitingRewards(), 2u);
  EXPECT_EQ(handled("C_ChangePlayerData_S"), 0);

  net().RestartClient();
  frames(1.0);
  const auto& onServer = server->Server().Players().Find(id)->record;
  for (std::size_t i : {0u, 1u}) {
    // A video brings the reopening 3600 seconds nearer, which leaves 3600 of the 7200. Paid twice,
    // an account would stand at reopen minus 7200.
    EXPECT_EQ(onServer.clients[i].reopenTime, reopen.AddSeconds(-3600)) << i;
    EXPECT_EQ(MM::PlayerManager().Player()->clients[i].reopenTime, reopen.AddSeconds(-3600)) << i;
  }
  EXPECT_EQ(handled("C_ChangePlayerData_S"), 1);
  EXPECT_EQ(dynamic_cast<tolvex::ADManager&>(MM::AdManager()).WaitingRewards(), 0u);
  frames(1.0);
  EXPECT_EQ(handled("C_ChangePlayerData_S"), 1) << "paid once";
}

}  // namespace
