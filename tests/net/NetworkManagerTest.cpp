/*
 * Checks the life of the client's connection over a loopback link: the handshake, reconnecting,
 * requests held while the link is down, batches of player changes, and messages that must be
 * dropped. A request goes out once the link is up, but a batch also waits for the version answer,
 * and is then kept as unconfirmed until an echo or a player data block accounts for it. Time moves
 * by frames, so the tests wait a little longer than the delay they mean to cover.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NetworkFixture.h"
#include "core/IDataManager.h"
#include "core/StorageData.h"
#include "engine/Engine.h"
#include "player/Parser.h"
#include "player/PlayerTwins.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using tolvex::MM;
using MsgType = tolvex::NetMsg::MsgType;

class NetworkManagerTest : public nettest::NetworkTest {
 protected:
  // The link accepted and the version check answered, so that batches may go out.
  void connect() {
    net().RunNetworking();
    link->Accept();
    frame();
    serverSays(MsgType::S_SendVersion_C, {"0.0.0", "True"});
    frame();
    // Drops the handshake's own text, so that sent() holds just what the test causes.
    link->sent.clear();
  }
};

TEST_F(NetworkManagerTest, ConnectingPresentsTheKeyAndSendsTheVersionHandshake) {
  // The handshake takes its id from the storage and not from the installed player, so it is set
  // here.
  MM::DataManager().StorageData().uniqID = "P-123";
  net().Location("Riga, Centre");
  net().RunNetworking();
  EXPECT_EQ(link->Attempts(), 1);
  EXPECT_EQ(link->Host(), "127.0.0.1");
  EXPECT_EQ(link->Port(), 5055);
  EXPECT_EQ(link->Key(), "TQDOLy");
  EXPECT_FALSE(net().IsConnected());

  link->Accept();
  frame();
  EXPECT_TRUE(net().IsConnected());
  EXPECT_TRUE(MM::DataManager().LoadingParts()[tolvex::LoadingPart::ServerConnected]);
  ASSERT_EQ(sent().size(), 1u);
  EXPECT_EQ(sent()[0], "1\u25B2P-123\u25BC" + net().Device() + "\u25BCRiga, Centre");
  EXPECT_THAT(linesWith("Message C_GetVersion_S was send."), testing::SizeIs(1));
}

TEST_F(NetworkManagerTest, OfflineNothingIsQueuedOrSent) {
  tolvex::GameSettings::Current().isUseServer = false;
  // Run again because the setting was changed after the fixture had already started the services.
  net().Init();
  net().RunNetworking();
  net().Request_GetRank(true, std::nullopt);
  EXPECT_EQ(link->Attempts(), 0);
  EXPECT_THAT(net().Requests(), IsEmpty());
  // With no server in use, play is allowed without any answer.
  EXPECT_TRUE(net().IsCanPlay());
}

// Held requests keep the order they were made in, however long the link stays down, and go out one per tick.
TEST_F(NetworkManagerTest, RequestsHeldWhileDisconnectedGoOutOnceInTheirOrder) {
  net().RunNetworking();
  net().Request_CheckName(true, std::vector<std::string>{"ann"});
  net().Request_SetName(true, std::vector<std::string>{"ann", ""});
  net().Request_CheckName(false, std::vector<std::string>{"bob"});
  // Two of the three requests are name checks, so their line appears twice.
  EXPECT_THAT(linesWith("Can't send C_CheckName_S. No connection!"), testing::SizeIs(2));
  frames(1.0);
  ASSERT_EQ(net().Requests().size(), 3u);
  EXPECT_EQ(net().Requests()[0].name, "Request_CheckName");

  link->Accept();
  frames(1.0);
  // The version request goes first on the new link, then the held ones. The two name checks are
  // not merged, and the empty second field of the name request still gets its separator, which is
  // why that text ends in U+25BC.
  EXPECT_THAT(sent(), ElementsAre(testing::StartsWith("1\u25B2"), "4\u25B2ann", "6\u25B2ann\u25BC", "4\u25B2bob"));
  EXPECT_THAT(net().Requests(), IsEmpty());
}

TEST_F(NetworkManagerTest, ChangesGoAsOneBatchAndABatchLostWithTheLinkGoesOutAgainOnce) {
  connect();
  net().AddDataToSync({"ChangeContestSpins", std::vector<std::string>{"1", "0"}});
  net().AddDataToSync({"ChangeVials", std::vector<std::string>{"2", "0"}});
  // Long enough for the next sync, which gathers both actions into one text: U+25BC parts the
  // actions, U+253C ends an action's name and U+252C parts its parameters.
  frames(0.15);
  EXPECT_THAT(sent(), ElementsAre("13\u25B2P-123\u25BCChangeContestSpins\u253C1\u252C0\u25BCChangeVials\u253C2\u252C0"));
  // Being sent does not confirm a batch; it is kept so that it can go out again if the link is
  // lost before its echo.
  EXPECT_EQ(net().UnconfirmedBatches().size(), 1u);

  // The link drops before the echo; an action queued meanwhile waits behind the lost batch.
  link->Drop("Timeout");
  frame();
  EXPECT_FALSE(net().IsConnected());
  EXPECT_TRUE(waitShown());
  net().AddDataToSync({"AddCrown", std::nullopt});
  frames(0.5);
  EXPECT_THAT(linesWith("Can`t SyncData."), testing::Not(IsEmpty()));
  // Together with the frame and the 0.5 seconds above this passes one second since the loss, when
  // the second attempt is made.
  frames(0.6);
  EXPECT_EQ(link->Attempts(), 2);
  link->sent.clear();
  link->Accept();
  frames(0.15);
  ASSERT_EQ(sent().size(), 1u) << "the batches wait for the version answer";
  // A version answer without the server's count of batches cannot tell whether the lost batch was taken:
  // it goes out again as it was, and the action queued meanwhile after it.
  serverSays(MsgType::S_SendVersion_C, {"0.0.0", "True"});
  frames(0.15);
  ASSERT_EQ(sent().size(), 3u);
  EXPECT_EQ(sent()[1], "13\u25B2P-123\u25BCChangeContestSpins\u253C1\u252C0\u25BCChangeVials\u253C2\u252C0");
  EXPECT_EQ(sent()[2], "13\u25B2P-123\u25BCAddCrown\u253C");

  // Once echoed, nothing goes out again after another loss; an echo answers the batch whose actions it holds.
  serverSays(MsgType::S_DataWasChanged_C, {"", "AddCrown\u253C"});
  frame();
  EXPECT_EQ(net().UnconfirmedBatches().size(), 1u);
  EXPECT_EQ(net().UnconfirmedBatches()[0].texts[0], "ChangeContestSpins\u253C1\u252C0");
  // The echo holds one of the batch's two actions, and that is enough to confirm the whole batch.
  serverSays(MsgType::S_DataWasChanged_C, {"", "ChangeVials\u253C2\u252C0"});
  frame();
  EXPECT_THAT(net().UnconfirmedBatches(), IsEmpty());
  link->Drop("Timeout");
  frames(1.1);
  link->sent.clear();
  link->Accept();
  frames(0.3);
  ASSERT_EQ(sent().size(), 1u);
  EXPECT_THAT(sent()[0], testing::StartsWith("1\u25B2"));
}

TEST_F(NetworkManagerTest, AnEchoAppliesEveryActionItCanAndLogsTheOneItCannot) {
  connect();
  std::vector<std::string> synced;
  struct Listener {
    std::vector<std::string>* names;
    void On(const std::string& name) { names->push_back(name); }
  } listener{&synced};
  // The listener lives on this test's stack, so the same binding has to be removed before the test
  // ends.
  MM::PlayerManager().SyncPlayerDataEvent().Add({&listener, &Listener::On});
  const auto fcBefore = MM::PlayerManager().Player()->fc;
  const std::string oneFC = "ChangeFC\u253C1\u252C" + tolvex::Parser::Parse(true);
  // Each ChangeFC adds 1, so the sum of 2 shows that the unknown action between them does not stop
  // the one after it, and that a repeated action counts twice.
  serverSays(MsgType::S_DataWasChanged_C, {"", oneFC, "NoSuchAction\u253C1", oneFC});
  frame();
  EXPECT_EQ(MM::PlayerManager().Player()->fc, fcBefore + 2);
  EXPECT_THAT(synced, ElementsAre("ChangeFC", "ChangeFC"));
  MM::PlayerManager().SyncPlayerDataEvent().Remove({&listener, &Listener::On});
}

TEST_F(NetworkManagerTest, StopClientEndsTheConnectionAndLaterRequestsAreHeld) {
  connect();
  net().StopClient();
  EXPECT_FALSE(net().IsConnected());
  EXPECT_FALSE(link->IsRunning());
  net().Request_GetRank(false, std::nullopt);
  // The request is held and not lost: it goes out as type 16 after the restart, behind the new
  // handshake.
  EXPECT_EQ(net().Requests().size(), 1u);
  EXPECT_THAT(sent(), IsEmpty());

  net().RestartClient();
  // A restart takes the right to play away until the server answers again.
  EXPECT_FALSE(net().IsCanPlay());
  link->Accept();
  frames(0.5);
  EXPECT_THAT(sent(), ElementsAre(testing::StartsWith("1\u25B2"), "16\u25B2P-123"));
}

TEST_F(NetworkManagerTest, AWaitShownAfterAHideWasAskedForStaysUp) {
  net().ClientWait(true);
  net().ClientWait(false);
  // The hide is still pending at this point. Showing the wait again must cancel it, so the popup
  // is still up 0.7 seconds after the hide was asked for, longer than a hide takes.
  frames(0.2);
  net().ClientWait(true);
  frames(0.5);
  EXPECT_TRUE(waitShown());
  net().ClientWait(false);
  frames(0.6);
  EXPECT_FALSE(waitShown());
}

TEST_F(NetworkManagerTest, ReconnectsASecondAfterEachLossOnUnscaledTimeWithoutLimit) {
  net().RunNetworking();
  // Scaled time stands still from here on, so a reconnect delay counted in it would never end.
  eng->Time().timeScale = 0;
  for (int attempt = 2; attempt <= 4; ++attempt) {
    link->Drop("ConnectionFailed");
    // No new attempt after 0.9 seconds, but one after 1.1, which sets the delay at about a second.
    // Attempts 2 to 4 repeat this, so the delay does not grow with the losses.
    frames(0.9);
    EXPECT_EQ(link->Attempts(), attempt - 1);
    frames(0.2);
    EXPECT_EQ(link->Attempts(), attempt);
    EXPECT_TRUE(waitShown());
  }
  EXPECT_THAT(linesWith("Client Disconnected from server. Reason: ConnectionFailed"), testing::SizeIs(3));
}

TEST_F(NetworkManagerTest, BadOrStrangeMessagesAreDroppedWithOneLine) {
  connect();
  link->Deliver("not a cipher at all");
  // Enciphered properly, so it gets past the deciphering that stops the message above and fails at
  // the missing U+25B2.
  tolvex::NetMsg::Package noMark{"16 and no mark"};
  noMark.Encript();
  link->Deliver(noMark.data);
  tolvex::NetMsg::Package badType{"S_Nothing\u25B2"};
  badType.Encript();
  link->Deliver(badType.data);
  link->DeliverFromStranger(tolvex::NetMsg::PrepearePackage(MsgType::S_Restart, {}).data);
  // 99 reads as a type because it is a number, unlike the name S_Nothing above. It fails one step
  // later, for want of a handler, and the log shows the bare number.
  serverSays(static_cast<MsgType>(99), {});
  // A type may also come as its name, and this message is handled like one sent by number.
  tolvex::NetMsg::Package byName{"S_Restart\u25B2"};
  byName.Encript();
  link->Deliver(byName.data);
  frame();
  EXPECT_THAT(linesWith("Dropped a message: a payload that does not decipher"), testing::SizeIs(1));
  EXPECT_THAT(linesWith("Dropped a message: a message text without its type mark"), testing::SizeIs(1));
  EXPECT_THAT(linesWith("Dropped a message of an unknown type"), testing::SizeIs(1));
  EXPECT_THAT(linesWith("Dropped a message from a peer that is not the server"), testing::SizeIs(1));
  EXPECT_THAT(linesWith("No such method: On_99"), testing::SizeIs(1));
  // Two Restart messages were delivered and one line is expected, so the stranger's was not
  // handled.
  EXPECT_THAT(linesWith("On_S_Restart success."), testing::SizeIs(1));
  EXPECT_TRUE(net().IsConnected());
}

// The link's reports reach the log as they were given: a socket error on its own line, and the disconnect
// with its reason and the socket error that ended it.
TEST_F(NetworkManagerTest, NetworkErrorsAndDisconnectsNameWhatTheLinkGives) {
  connect();
  link->Fail("HostUnreachable");
  frame();
  EXPECT_THAT(linesWith("NetworkError! SocketError:HostUnreachable"), testing::SizeIs(1));
  EXPECT_TRUE(net().IsConnected()) << "an error alone ends nothing";
  link->Drop("Timeout", "NetworkUnreachable");
  frame();
  EXPECT_THAT(linesWith("Client Disconnected from server. Reason: Timeout SocketErrorCodeNetworkUnreachable AdditionalData:"),
              testing::SizeIs(1));
  EXPECT_THAT(linesWith("SocketErrorCodeSuccess"), IsEmpty());
}

// A player data block leaves out of the kept list only the batches sent before the request it answers; a
// late echo of a batch a block already holds is not applied again, and an echo that answers no batch is the
// server's own change.
TEST_F(NetworkManagerTest, ABlockHoldsOnlyTheBatchesSentBeforeItsRequest) {
  connect();
  const auto fc = MM::PlayerManager().Player()->fc;
  const std::string one = "ChangeFC\u253C1\u252C" + tolvex::Parser::Parse(true);
  const std::string two = "ChangeFC\u253C2\u252C" + tolvex::Parser::Parse(true);
  net().AddDataToSync(tolvex::NetMsg::Deparse(one));
  frames(0.15);
  // Goes out at once, after the first batch and before the second, which fixes the moment the
  // block will stand for.
  net().Request_GetDataOnTournamentEnd(false, std::nullopt);
  net().AddDataToSync(tolvex::NetMsg::Deparse(two));
  frames(0.15);
  ASSERT_EQ(net().UnconfirmedBatches().size(), 2u);

  // The server's player has the first change and not yet the second, so the block brings fc + 1.
  tolvex::Player server = *MM::PlayerManager().Player();
  server.fc = fc + 1;
  tolvex::WriteTwins(server);
  serverSays(MsgType::S_SendDataOnTournamentEnd_C, blockFor("", server));
  frame();
  ASSERT_EQ(net().UnconfirmedBatches().size(), 1u) << "the batch sent after the request is not in the block";
  EXPECT_EQ(net().UnconfirmedBatches()[0].texts[0], two);
  // The late echo of the first batch is used up without effect; the echo of the second then adds 2
  // to fc + 1, which gives fc + 3.
  serverSays(MsgType::S_DataWasChanged_C, {"", one});
  serverSays(MsgType::S_DataWasChanged_C, {"", two});
  frame();
  EXPECT_THAT(net().UnconfirmedBatches(), IsEmpty());
  EXPECT_EQ(MM::PlayerManager().Player()->fc, fc + 3) << "the late echo of the first batch is not applied again";
  // The same text as the late echo, but the first batch has had its echo by now, so this one is
  // applied: fc + 3 + 1.
  serverSays(MsgType::S_DataWasChanged_C, {"", one});
  frame();
  EXPECT_EQ(MM::PlayerManager().Player()->fc, fc + 4) << "an echo of no batch is the server's own change";
}

}  // namespace
