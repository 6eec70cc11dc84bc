#include <gtest/gtest.h>

#include <enet/enet.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClientText.h"
#include "GameServer.h"
#include "PasswordHash.h"
#include "core/UIFixture.h"
#include "engine/Log.h"
#include "net/NetMsg.h"
#include "net/PlayerDataBlock.h"
#include "player/Parser.h"
#include "support/BarePeer.h"
#include "support/ServerProcess.h"
#include "support/TestServer.h"

namespace {

using MsgType = tolvex::NetMsg::MsgType;
using testsupport::BarePeer;
using testsupport::ServerProcess;
using testsupport::TestServer;

class ServerUnderAttackTest;
struct Row {
  const char* name;
  void (*run)(ServerUnderAttackTest&);
};
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// The development server against a peer that does what the game never would. Each row attacks a server on
// loopback, started by the row, and checks what the server kept, answered and logged.
class ServerUnderAttackTest : public coretest::UIServiceTest, public ::testing::WithParamInterface<Row> {
 public:
  void SetUp() override {
    UIServiceTest::SetUp();
    loadCanvas("Tutorial");
    client().InitServices();
  }
  void TearDown() override {
    client().DestroyInstance();
    UIServiceTest::TearDown();
    std::filesystem::remove_all(dataDirectory);
  }

  // A server in this process, pumped by its peers.
  TestServer& server() {
    if (!_server) _server = std::make_unique<TestServer>();
    return *_server;
  }
  std::unique_ptr<BarePeer> peer() {
    auto made = std::make_unique<BarePeer>(server().Port(), [this] { server().Server().Poll(0); });
    EXPECT_TRUE(made->Open());
    return made;
  }
  // A peer logged in as a player made on the server.
  std::unique_ptr<BarePeer> loggedIn(const std::string& name, std::string* id = nullptr) {
    const std::string made = *server().Server().Players().Create(name, engine::DateTime(2026, 5, 4, 10, 0, 0)).record.uniqID;
    auto p = peer();
    p->Send(MsgType::C_GetVersion_S, {made, "", ""});
    const auto answer = p->Await(MsgType::S_SendVersion_C);
    // The known id is answered with the player's block (whose first field is the server's batch count).
    EXPECT_TRUE(answer && answer->size() > 3 && (*answer)[2] != "NONEID");
    if (id != nullptr) *id = made;
    return p;
  }
  static std::string oneFC() {
    return tolvex::NetMsg::SyncText({"ChangeFC", std::vector<std::string>{tolvex::Parser::Parse(1), tolvex::Parser::Parse(true)}});
  }
  // The first field of an answer, if one came.
  static std::optional<std::string> head(const std::optional<BarePeer::Answer>& answer) {
    if (!answer || answer->empty()) return answer ? std::optional<std::string>("") : std::nullopt;
    return answer->front();
  }
  static std::vector<std::string> newPlayer(const std::string& name) { return {name, "", "", "", "phone", "home"}; }
  // The id of the player a block answer carries from `first` on.
  static std::string idIn(const BarePeer::Answer& answer, std::size_t first) {
    return tolvex::PlayerDataBlock::Read(answer, first).player->uniqID.value_or("");
  }

  std::filesystem::path dataDirectory =
      std::filesystem::temp_directory_path() / ("tolvex-attack-" + std::to_string(::getpid()));
  engine::LogCapture log;

 private:
  std::unique_ptr<TestServer> _server;
};

namespace Attack {
void SeparatorName(ServerUnderAttackTest& t) {
    auto p = t.peer();
    for (const std::string& bad : std::vector<std::string>{"ann\u2600x", "ann\u2622x", "ann\x1b[31m", "ann\nx", "ann\u0085x"}) {
      p->Send(MsgType::C_CheckName_S, {bad});
      EXPECT_EQ(t.head(p->Await(MsgType::S_NameChecked_C)), "False") << tolvex::Parser::excerpt(bad);
      p->Send(MsgType::C_SetName_S, t.newPlayer(bad));
      EXPECT_EQ(t.head(p->Await(MsgType::S_SetNameResult_C)), "False") << tolvex::Parser::excerpt(bad);
    }
    p->Send(MsgType::C_SetName_S, {"Ann Walker", "", "", "", "phone\u2600", "home"});
    EXPECT_EQ(t.head(p->Await(MsgType::S_SetNameResult_C)), "False") << "a separator in the device";
    p->Send(MsgType::C_SetName_S, t.newPlayer("Ann Walker"));
    const auto made = p->Await(MsgType::S_SetNameResult_C);
    ASSERT_TRUE(made && made->at(0) == "True");
    const std::string id = t.idIn(*made, 0);
    p->Send(MsgType::C_ChangeName_S, {"Ann\u2600Walker", id});
    EXPECT_EQ(p->Await(MsgType::S_NameChanged_C), (BarePeer::Answer{"False", ""}));
    p.reset();
    t.server().Restart();
    EXPECT_EQ(t.server().Server().Players().Count(), 1u);
    EXPECT_EQ(t.server().Server().Players().Find(id)->record.name, "Ann Walker");
  }

void KillAfterEcho(ServerUnderAttackTest& t) {
    std::string id;
    std::uint64_t fc = 0;
    {
      ServerProcess process(t.dataDirectory);
      BarePeer p(process.Port());
      ASSERT_TRUE(p.Open());
      p.Send(MsgType::C_SetName_S, t.newPlayer("Kim Slate"));
      const auto made = p.Await(MsgType::S_SetNameResult_C);
      ASSERT_TRUE(made && made->at(0) == "True");
      id = t.idIn(*made, 0);
      fc = tolvex::PlayerDataBlock::Read(*made, 0).player->fc;
      p.Send(MsgType::C_ChangePlayerData_S, {id, t.oneFC(), t.oneFC()});
      ASSERT_TRUE(p.Await(MsgType::S_DataWasChanged_C));
      process.Signal(SIGKILL);
      EXPECT_EQ(process.Wait(), 128 + SIGKILL);
    }
    ServerProcess again(t.dataDirectory);
    BarePeer p(again.Port());
    ASSERT_TRUE(p.Open());
    p.Send(MsgType::C_GetVersion_S, {id, "", ""});
    const auto version = p.Await(MsgType::S_SendVersion_C);
    // The block's first field, the batch count, came through the kill too: the game knows its batch was taken.
    ASSERT_TRUE(version && version->size() > 2 && version->at(2) == "1");
    const tolvex::PlayerDataBlock block = tolvex::PlayerDataBlock::Read(*version, 2);
    EXPECT_EQ(block.player->uniqID, id);
    EXPECT_EQ(block.player->fc, fc + 2);
  }

  // Root writes where modes forbid it, so the writes fail here by a file-size limit of one byte put on the running
  // server: every write that grows a file fails, as on a full disk.
void WritesFail(ServerUnderAttackTest& t) {
    ServerProcess process(t.dataDirectory);
    BarePeer p(process.Port());
    ASSERT_TRUE(p.Open());
    p.Send(MsgType::C_SetName_S, t.newPlayer("Lee Stone"));
    const auto made = p.Await(MsgType::S_SetNameResult_C);
    ASSERT_TRUE(made && made->at(0) == "True");
    const rlimit oneByte{1, RLIM_INFINITY};
    ASSERT_EQ(::prlimit(process.Pid(), RLIMIT_FSIZE, &oneByte, nullptr), 0);
    p.Send(MsgType::C_ChangePlayerData_S, {t.idIn(*made, 0), t.oneFC()});
    EXPECT_FALSE(p.Await(MsgType::S_DataWasChanged_C)) << "nothing echoed that was not kept";
    EXPECT_NE(process.Wait(), 0);
  }

void AnotherPlayersId(ServerUnderAttackTest& t) {
    std::string ann, bob;
    auto annPeer = t.loggedIn("ann", &ann);
    auto p = t.loggedIn("bob", &bob);
    const std::string before = tolvex::Parser::Parse(t.server().Server().Players().Find(ann)->record);
    t.log.Clear();
    p->Send(MsgType::C_ChangePlayerData_S, {ann, t.oneFC()});
    p->Send(MsgType::C_ChangeName_S, {"Mallory", ann});
    p->Send(MsgType::C_SetEmailAndPass_S, {ann, "m@example.com", "pw"});
    p->Send(MsgType::C_GenerateLinkCode_S, {ann});
    p->Send(MsgType::C_GetDataOnTournamentEnd_S, {ann});
    p->Send(MsgType::C_GetStandings_S, {ann});
    p->Send(MsgType::C_PlatformIntegration_S, {ann, "FB", "F-1"});
    p->Send(MsgType::C_GetVersion_S, {ann, "", ""});
    p->Send(MsgType::C_LogInUid_S, {ann, "", "", ""});
    p->Send(MsgType::C_GetStandings_S, {bob});
    const auto standings = p->Await(MsgType::S_SendStandings_C);
    ASSERT_TRUE(standings) << "its own standings are answered";
    for (const std::string& text : *standings) EXPECT_EQ(text.find(ann), std::string::npos) << "no other player's id";
    for (MsgType answer : {MsgType::S_DataWasChanged_C, MsgType::S_NameChanged_C, MsgType::S_SetEmailAndPassResult_C,
                           MsgType::S_CodeWasGenerated_C, MsgType::S_SendDataOnTournamentEnd_C, MsgType::S_SendStandings_C,
                           MsgType::S_PlatformIntegrated_C, MsgType::S_SendVersion_C, MsgType::S_LogInResult_C})
      EXPECT_EQ(p->Kept(answer), 0u) << tolvex::NetMsg::TypeName(answer);
    EXPECT_EQ(tolvex::Parser::Parse(t.server().Server().Players().Find(ann)->record), before);
    int refused = 0;
    for (const auto& line : t.log.Lines()) refused += line.find("names a player this connection is not logged in as") != std::string::npos;
    EXPECT_EQ(refused, 9) << "one line a request";
  }

void PasswordBurst(ServerUnderAttackTest& t) {
    auto& mine = t.server().Server().Players().Create("ann", engine::DateTime(2026, 5, 4, 10, 0, 0));
    mine.record.mail = "ann@example.com";
    mine.passwordHash = tolvex::server::PasswordHash::Make("right");
    std::string id;
    auto good = t.loggedIn("bob", &id);
    auto attacker = t.peer();
    for (int i = 0; i < 100; ++i) attacker->Send(MsgType::C_LoginByEmail_S, {"ann@example.com", "wrong" + std::to_string(i)});
    attacker->Poll(20);
    ASSERT_GT(t.server().Server().PasswordChecksRunning(), 0u);
    const auto sent = std::chrono::steady_clock::now();
    good->Send(MsgType::C_ChangePlayerData_S, {id, t.oneFC()});
    ASSERT_TRUE(good->Await(MsgType::S_DataWasChanged_C));
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(100));
    EXPECT_GT(t.server().Server().PasswordChecksRunning(), 0u) << "answered while the passwords are checked";
    for (int i = 0; i < 100; ++i) EXPECT_EQ(t.head(attacker->Await(MsgType::S_LogInByEmailResult_C)), "False");
    // The right password from the same peer is refused too until its minute is over; another peer logs in.
    auto owner = t.peer();
    owner->Send(MsgType::C_LoginByEmail_S, {"ann@example.com", "right"});
    const auto in = owner->Await(MsgType::S_LogInByEmailResult_C);
    ASSERT_TRUE(in && in->at(0) == "True");
  }

void OversizedBatchAndName(ServerUnderAttackTest& t) {
    std::string id;
    auto p = t.loggedIn("ann", &id);
    const auto fc = t.server().Server().Players().Find(id)->record.fc;
    std::vector<std::string> batch{id};
    batch.resize(5002, t.oneFC());
    p->Send(MsgType::C_ChangePlayerData_S, batch);
    p->Send(MsgType::C_ChangePlayerData_S, {id, t.oneFC()});
    const auto echo = p->Await(MsgType::S_DataWasChanged_C);
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->size(), 2u) << "only the batch of one action is echoed";
    EXPECT_EQ(p->Kept(MsgType::S_DataWasChanged_C), 0u);
    EXPECT_EQ(t.server().Server().Players().Find(id)->record.fc, fc + 1);
    EXPECT_TRUE(t.log.Contains("a change batch of 5001 actions"));

    const std::string longest(tolvex::server::ClientText::NameCharacters, 'a');
    auto maker = t.peer();
    for (const std::string& name : {longest + "a", std::string(64 << 10, 'b'), std::string(20, 'c') + "\u00e9\u00e9\u00e9\u00e9\u00e9"}) {
      maker->Send(MsgType::C_SetName_S, t.newPlayer(name));
      EXPECT_EQ(t.head(maker->Await(MsgType::S_SetNameResult_C)), "False") << name.size();
    }
    maker->Send(MsgType::C_SetName_S, t.newPlayer(longest));
    const auto made = maker->Await(MsgType::S_SetNameResult_C);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->at(0), "True") << "a name of the longest length is taken";
    maker->Send(MsgType::C_SetName_S, t.newPlayer("Second Try"));
    EXPECT_EQ(t.head(maker->Await(MsgType::S_SetNameResult_C)), "False") << "one new player a connection";

    // A message over the server's size is not put together at all.
    const auto handled = [&] { return t.server().Server().Handled().at("C_ChangePlayerData_S"); };
    const int before = handled();
    p->Send(MsgType::C_ChangePlayerData_S, {id, std::string(2 << 20, 'x')});
    p->Poll(200);
    EXPECT_EQ(handled(), before);
  }

  // Peers that never present a key, more than the slots the link held before, all from this address.
void KeylessPeers(ServerUnderAttackTest& t) {
    constexpr std::size_t kKeyless = 1100;
    ENetHost* crowd = enet_host_create(nullptr, kKeyless, 2, 0, 0);
    ASSERT_NE(crowd, nullptr);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = static_cast<enet_uint16>(t.server().Port());
    for (std::size_t i = 0; i < kKeyless; ++i) ASSERT_NE(enet_host_connect(crowd, &address, 2, 0), nullptr);
    ENetEvent event;
    for (int round = 0; round < 400; ++round) {
      while (enet_host_service(crowd, &event, 0) > 0)
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      t.server().Poll();
    }
    EXPECT_LE(t.server().Server().PeerCount(), 64u) << "the peers without a key hold few slots";
    std::string id;
    auto good = t.loggedIn("ann", &id);
    good->Send(MsgType::C_ChangePlayerData_S, {id, t.oneFC()});
    EXPECT_TRUE(good->Await(MsgType::S_DataWasChanged_C));
    enet_host_destroy(crowd);
  }

void ForgedLogLine(ServerUnderAttackTest& t) {
    std::string id;
    auto p = t.loggedIn("ann", &id);
    t.log.Clear();
    p->Send(MsgType::C_ChangePlayerData_S, {id, "Nope\n[error] forged\x1b[2J\u253C1",
                                            "ChangeFC\u253C\x1b[31mred\n[error] forged\u252CTrue", t.oneFC()});
    ASSERT_TRUE(p->Await(MsgType::S_DataWasChanged_C));
    bool sawForgery = false;
    for (const auto& line : t.log.Lines()) {
      for (const char c : line) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << "a control character in: " << line;
      sawForgery = sawForgery || line.find("\\n[error] forged") != std::string::npos;
    }
    EXPECT_TRUE(sawForgery) << "the text is in the log, escaped";
  }
}  // namespace Attack

const Row kRows[] = {
    {"SeparatorOrControlCharacterInANameIsRefusedAndTheStoreStaysReadable", Attack::SeparatorName},
    {"AnEchoedChangeSurvivesAKillOfTheServer", Attack::KillAfterEcho},
    {"WhenWritesFailNothingIsEchoedAndTheServerExitsWithAFailure", Attack::WritesFail},
    {"ARequestNamingAnotherPlayersIdIsRefused", Attack::AnotherPlayersId},
    {"ABurstOfWrongPasswordsLeavesOtherClientsAnswered", Attack::PasswordBurst},
    {"AnOversizedBatchNameOrMessageIsRefused", Attack::OversizedBatchAndName},
    {"PeersWithoutAKeyLeaveRoomForAGoodClient", Attack::KeylessPeers},
    {"ClientTextReachesTheLogEscaped", Attack::ForgedLogLine},
};

TEST_P(ServerUnderAttackTest, HoldsItsGround) { GetParam().run(*this); }

INSTANTIATE_TEST_SUITE_P(Rows, ServerUnderAttackTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
