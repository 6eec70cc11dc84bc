/*
 * Runs a development server on loopback with a clock the tests move by hand, and checks how
 * contests, quotes, trading days, accounts and the journal behave towards connected devices.
 * Players can be written straight into the server's store; probes then send raw messages, a pump
 * runs until nothing is left to deliver, and both the answers and the stored records are read. A
 * probe receives nothing until it is polled, so an assertion on an answer has to follow a pump.
 * The last test puts the game itself beside a probe to see which of the two may play.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/IDataManager.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/MM.h"
#include "core/StorageData.h"
#include "core/UIFixture.h"
#include "engine/input/UIInput.h"
#include "net/NetMsg.h"
#include "net/OnlineUiFixture.h"
#include "net/PlayerDataBlock.h"
#include "player/ActionParam.h"
#include "player/Parser.h"
#include "player/StockSend.h"
#include "support/ServerProbe.h"
#include "support/TestServer.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using MsgType = tolvex::NetMsg::MsgType;
using testsupport::ServerProbe;
using tolvex::MM;
using Kind = tolvex::Enumerators::TournamentPrizeType;

const std::string kTrue = "True", kFalse = "False";
// A change action's flags as the game writes them.
const std::string yes = tolvex::Parser::Parse(true), no = tolvex::Parser::Parse(false);

// A winter Wednesday with the exchange open (14:30 to 21:00 on the server's UTC clock) and a contest of two
// minutes.
const char* const kCalendar =
    "settings:\n"
    "  clock: '2026-03-04 15:00:00'\n"
    "  contest: {minutes: 2}\n"
    "  quotes: {seed: 5, stepSeconds: 60}\n";

std::string sync(const std::string& action, const std::vector<std::string>& params) {
  return tolvex::NetMsg::SyncText({action, params});
}

// Bare devices against the development server on loopback; each test pumps them with the server until idle. The
// game's services run beside it, as in the server's own process, for the player operations it applies.
class ServerCalendarOnlineTest : public coretest::UIServiceTest {
 protected:
  void SetUp() override {
    UIServiceTest::SetUp();
    server = std::make_unique<testsupport::TestServer>(scenario());
    loadCanvas("Tutorial");
    client().InitServices();
  }
  // By now the devices owned by the test body are gone and `probes` may point at destroyed
  // objects, so the list is emptied and must not be polled again.
  void TearDown() override {
    probes.clear();
    server.reset();
    client().DestroyInstance();
    UIServiceTest::TearDown();
  }
  virtual std::string scenario() const { return kCalendar; }

  // The caller owns the device while `probes` keeps a plain pointer to it for polling. A test that
  // drops a device early has to clear the list before the next pump.
  std::unique_ptr<ServerProbe> device() {
    auto probe = std::make_unique<ServerProbe>(server->Port());
    probes.push_back(probe.get());
    pump();
    EXPECT_TRUE(probe->Connected());
    return probe;
  }
  void pump() {
    server->PumpUntilIdle([this] {
      for (ServerProbe* probe : probes) probe->Poll();
    });
  }
  // `prepare` edits the stored record directly, so a player can start with cash or shares that no
  // message has given it. The returned id is what logs the player in.
  std::string create(const std::string& name, const std::function<void(tolvex::Player&)>& prepare = {}) {
    auto& stored = server->Server().Players().Create(name, server->Server().Time().Now());
    if (prepare) prepare(stored.record);
    return *stored.record.uniqID;
  }
  // Logs the device in as `id` and reads the block of the answer.
  tolvex::PlayerDataBlock login(ServerProbe& probe, const std::string& id) {
    probe.Send(MsgType::C_LogInUid_S, {id, "", "", ""});
    pump();
    const auto fields = probe.Last(MsgType::S_LogInResult_C);
    EXPECT_FALSE(fields.empty());
    EXPECT_EQ(fields.at(0), kTrue);
    return tolvex::PlayerDataBlock::Read(fields, 0);
  }
  // Gives the server's live record, so later changes show through the reference. The id must
  // belong to a stored player.
  tolvex::Player& stored(const std::string& id) { return server->Server().Players().Find(id)->record; }
  // Moves the server's clock at once, without real waiting, and then delivers what the new time
  // has caused.
  void advance(double seconds) {
    server->Server().Time().Advance(seconds);
    pump();
  }

  std::unique_ptr<testsupport::TestServer> server;
  std::vector<ServerProbe*> probes;
};

TEST_F(ServerCalendarOnlineTest, RanksAreThePlacesOfTheStandingsTheServerSends) {
  // By contest cash the order is bob 900, ann 500, cy 300, and by Tolvex cash ann 90, bob 80, cy
  // 70. Places count from 0, so ann expects 1 in the first and 0 in the second.
  create("cy", [](tolvex::Player& p) { p.contestCash = 300, p.tolvexCash = 70; });
  const std::string ann = create("ann", [](tolvex::Player& p) { p.contestCash = 500, p.tolvexCash = 90; });
  create("bob", [](tolvex::Player& p) { p.contestCash = 900, p.tolvexCash = 80; });
  auto probe = device();
  const tolvex::PlayerDataBlock block = login(*probe, ann);
  probe->Send(MsgType::C_GetStandings_S, {ann});
  probe->Send(MsgType::C_GetRank_S, {ann});
  probe->Send(MsgType::C_GetMyStocksStandings_S, {ann});
  probe->Send(MsgType::C_GetMyStocksRank_S, {ann});
  pump();
  EXPECT_EQ(probe->Last(MsgType::S_SendStandings_C).at(0), "1") << "ann is second of three";
  EXPECT_THAT(probe->Last(MsgType::S_SendRank_C), ElementsAre("1"));
  EXPECT_EQ(block.rank, 1);
  EXPECT_EQ(probe->Last(MsgType::S_SendMyStocksStandings_C).at(0), "0") << "and first by Tolvex cash";
  EXPECT_THAT(probe->Last(MsgType::S_SendMyStocksRank_C), ElementsAre("0"));
  EXPECT_EQ(block.myStocksRank, 0);
}

TEST_F(ServerCalendarOnlineTest, AContestEndsOnTheClockPaysEachPlayerOnceAndTheNextOneStarts) {
  // Cy never connects and never spins, and so holds a place in the standings with the starting
  // cash but ends up unranked.
  const std::string ann = create("ann"), bob = create("bob"), cy = create("cy");
  auto first = device(), second = device();
  const tolvex::PlayerDataBlock start = login(*first, ann);
  login(*second, bob);
  EXPECT_EQ(start.tournament->ID, 1);
  EXPECT_EQ(start.tournament->tournamentStart, engine::DateTime(2026, 3, 4, 15, 0, 0));
  EXPECT_EQ(start.tournament->tournamentDuration.TotalSeconds(), 120);
  // Ann spins twice and wins, Bob spins once and loses.
  first->Send(MsgType::C_ChangePlayerData_S,
              {ann, sync("ChangeContestSpins", {"1", no}), sync("ChangeContestCash", {"5000", yes}),
               sync("ChangeContestSpins", {"1", no}), sync("ChangeContestCash", {"2000", yes})});
  // The `no` flag takes the cash away: Bob drops from 100000 to 99000, which puts him behind cy's
  // untouched 100000 and therefore third.
  second->Send(MsgType::C_ChangePlayerData_S,
               {bob, sync("ChangeContestSpins", {"1", no}), sync("ChangeContestCash", {"1000", no})});
  pump();
  // 100000 to start with, plus the wins of 5000 and 2000.
  ASSERT_EQ(stored(ann).contestCash, 107000u);

  // The contest lasts 120 seconds, so 119 must still be inside it and the next second must end it.
  advance(119);
  EXPECT_EQ(first->Count(MsgType::S_TournamentEnd_C), 0);
  advance(1);
  EXPECT_EQ(first->Count(MsgType::S_TournamentEnd_C), 1);
  EXPECT_EQ(second->Count(MsgType::S_TournamentEnd_C), 1);
  first->Send(MsgType::C_GetDataOnTournamentEnd_S, {ann});
  second->Send(MsgType::C_GetDataOnTournamentEnd_S, {bob});
  pump();
  const auto annEnd = tolvex::PlayerDataBlock::Read(first->Last(MsgType::S_SendDataOnTournamentEnd_C), 0);
  const auto bobEnd = tolvex::PlayerDataBlock::Read(second->Last(MsgType::S_SendDataOnTournamentEnd_C), 0);
  // The start at 15:00:00 plus two minutes. The same moment closes contest 1 and opens contest 2,
  // with no gap between them.
  const engine::DateTime end(2026, 3, 4, 15, 2, 0);
  EXPECT_EQ(annEnd.tournament->ID, 2);
  EXPECT_EQ(annEnd.tournament->tournamentStart, end);
  const auto& annResult = annEnd.player->globalMassagesPack.packOfTournamentMessages;
  ASSERT_EQ(annResult.size(), 1u);
  EXPECT_EQ(annResult[0]->Rank, "1");
  EXPECT_EQ(annResult[0]->AndroidPrize, tolvex::TournamentPrize(Kind::FC, 10));
  EXPECT_EQ(annResult[0]->ContestCash, "107000");
  EXPECT_EQ(annResult[0]->DateEnded, end);
  EXPECT_EQ(annEnd.player->contestCash, 100000u) << "the next contest starts from the starting cash";
  EXPECT_EQ(annEnd.player->contestSpins, 5u);
  const auto& bobResult = bobEnd.player->globalMassagesPack.packOfTournamentMessages;
  ASSERT_EQ(bobResult.size(), 1u);
  EXPECT_EQ(bobResult[0]->Rank, "3") << "behind cy, who did not play";
  EXPECT_EQ(bobResult[0]->AndroidPrize, tolvex::TournamentPrize(Kind::TolvexCash, 20));
  EXPECT_EQ(stored(cy).globalMassagesPack.packOfTournamentMessages.at(0)->Rank, "UNRANKED");

  // Once: nothing more until the next contest ends, and a restart neither pays again nor starts another.
  advance(60);
  // It is 15:03 now and contest 2 runs until 15:04, so no second end message is due.
  EXPECT_EQ(first->Count(MsgType::S_TournamentEnd_C), 1);
  first.reset();
  second.reset();
  probes.clear();
  server->Restart();
  auto again = device();
  const auto after = login(*again, ann);
  EXPECT_EQ(after.tournament->ID, 2);
  EXPECT_EQ(after.player->globalMassagesPack.packOfTournamentMessages.at(0)->DateEnded, end);
}

TEST_F(ServerCalendarOnlineTest, QuotesMoveDuringTheExchangesHoursAndARealStockTradeIsEchoed) {
  const std::string ann = create("ann", [](tolvex::Player& p) { p.netWorthCash = 1000; });
  auto probe = device();
  const tolvex::PlayerDataBlock block = login(*probe, ann);
  ASSERT_EQ(block.realTimeStocks.size(), 30u);
  for (const auto& quote : block.realTimeStocks) EXPECT_GT(quote.price, 0.0f);
  EXPECT_EQ(block.uts.TotalSeconds(), 3600) << "winter in New York";
  EXPECT_FALSE(block.holidays.empty());
  EXPECT_EQ(block.serverTime, engine::DateTime(2026, 3, 4, 15, 0, 0));

  // Answers received so far are dropped, so that `Last` finds the message of the next step. A step
  // in the scenario is 60 seconds.
  probe->Forget();
  advance(60);
  const auto moved = probe->Last(MsgType::S_DataWasChanged_C);
  ASSERT_EQ(moved.size(), 2u);
  const tolvex::SyncData quotes = tolvex::NetMsg::Deparse(moved[1]);
  EXPECT_EQ(quotes.actionToInvoke, "ChangeStocksRT");
  const auto now = tolvex::Parser::DeParse<std::vector<tolvex::RealTimeStock>>(quotes.actionParams->at(0));
  ASSERT_EQ(now.size(), 30u);
  EXPECT_NE(now[2].price, block.realTimeStocks[2].price);

  // Ten shares of stock 2 at the quote, then five sold back.
  const float price = now[2].price;
  const std::string buy = sync("ChangeRTStocks", {"2", tolvex::Parser::Parse(price * 10), "10", yes});
  const std::string sell = sync("ChangeRTStocks", {"2", tolvex::Parser::Parse(price * 5), "5", no});
  probe->Send(MsgType::C_ChangePlayerData_S, {ann, buy});
  probe->Send(MsgType::C_ChangePlayerData_S, {ann, sell});
  pump();
  const auto echoes = probe->Answers();
  // Quote messages have the same type, so an echo is recognised by its second field being exactly
  // the text that was sent.
  int echoed = 0;
  for (const auto& answer : echoes)
    if (answer.type == "S_DataWasChanged_C" && answer.fields.size() == 2 && (answer.fields[1] == buy || answer.fields[1] == sell))
      ++echoed;
  EXPECT_EQ(echoed, 2);
  EXPECT_EQ(stored(ann).stocksRT[2].count, 5u);
  // Ten shares bought and five sold leave five paid for: at a price of 20 that would be 1000 - 200
  // + 100 = 900. The tolerance covers the rounding of amounts sent as text.
  EXPECT_NEAR(stored(ann).netWorthCash, 1000 - price * 5, 0.01);

  // Closed: the quotes stand, and at the close the day ends in a summary the next block carries.
  advance(6 * 3600);
  // The clock has gone from 15:01 to 21:01, past the close at 21:00. Messages of the close are
  // dropped here, so the count below covers only the hour after it.
  probe->Forget();
  advance(3600);
  EXPECT_EQ(probe->Count(MsgType::S_DataWasChanged_C), 0) << "no quotes after the close";
  const auto& summaries = stored(ann).globalMassagesPack.packOfStockMessages;
  ASSERT_EQ(summaries.size(), 1u);
  const auto day = tolvex::Parser::DeParse<tolvex::StockSend>(*summaries[0]->Description(), tolvex::StockSend::MessageLevel);
  // The summary bears the time of the close, not the 21:01 to which the clock jumped. Its rank
  // counts from 1, unlike the places in the login block: ann is the only player.
  EXPECT_EQ(day.date, engine::DateTime(2026, 3, 4, 21, 0, 0));
  EXPECT_EQ(day.rank, 1u);
}

TEST_F(ServerCalendarOnlineTest, TheEndOfATradingDayAsksTheGameForItsSummary) {
  const std::string ann = create("ann", [](tolvex::Player& p) { p.stocksRT[0].count = 1, p.stocksRT[0].price = 10; });
  auto probe = device();
  login(*probe, ann);
  probe->Forget();
  advance(6 * 3600);  // past 21:00
  // The close can bring several messages, so the answers are searched through rather than just the
  // last one read.
  bool endedDay = false;
  for (const auto& answer : probe->Answers())
    endedDay = endedDay || (answer.type == "S_DataWasChanged_C" && answer.fields.size() == 2 &&
                            tolvex::NetMsg::Deparse(answer.fields[1]).actionToInvoke == "EndedStocksRT");
  EXPECT_TRUE(endedDay);
  probe->Send(MsgType::C_GetVersion_S, {ann, "model", "here"});
  pump();
  const auto version = probe->Last(MsgType::S_SendVersion_C);
  // The player's block starts at field 2 of this answer, so there have to be at least three fields
  // before it is read.
  ASSERT_GE(version.size(), 3u);
  const auto block = tolvex::PlayerDataBlock::Read(version, 2);
  EXPECT_EQ(block.player->globalMassagesPack.packOfStockMessages.size(), 1u);
}

TEST_F(ServerCalendarOnlineTest, TheFirstNameKeepsItsGamesPlatformAccount) {
  auto probe = device();
  // No player was created beforehand: sending a name is what makes the record, and the third field
  // gives it the account.
  probe->Send(MsgType::C_SetName_S, {"Trader Joe", "", "gp-77", "", "model", "here"});
  pump();
  ASSERT_EQ(probe->Last(MsgType::S_SetNameResult_C).at(0), kTrue);
  const auto* joe = server->Server().Players().FindByName("Trader Joe");
  ASSERT_NE(joe, nullptr);
  EXPECT_EQ(joe->record.androidID, "gp-77");
  // The account logs in as Joe on a device that has no id of his.
  auto other = device();
  other->Send(MsgType::C_LogInUid_S, {"", "", "gp-77", ""});
  pump();
  const auto block = tolvex::PlayerDataBlock::Read(other->Last(MsgType::S_LogInResult_C), 0);
  EXPECT_EQ(block.player->name, "Trader Joe");
  // A second name typed for the same account keeps the first player's link.
  other->Send(MsgType::C_SetName_S, {"Joe Two", "", "gp-77", "", "model", "here"});
  pump();
  EXPECT_FALSE(server->Server().Players().FindByName("Joe Two")->record.androidID);
}

TEST_F(ServerCalendarOnlineTest, NotificationsAndSupportMailsAreKeptInTheJournal) {
  const std::string ann = create("ann"), bob = create("bob");
  auto probe = device();
  login(*probe, ann);
  // Six notifications give two lines: the three equal ones are kept once, while the one for bob
  // and the one with `six` as its number are dropped. The support mail adds the third line.
  for (int second = 0; second < 3; ++second)
    probe->Send(MsgType::C_AddNotification_S, {ann, "token-1", "5", "259200000"});
  probe->Send(MsgType::C_AddNotification_S, {ann, "token-1", "6", "3600000"});
  probe->Send(MsgType::C_AddNotification_S, {bob, "token-1", "6", "3600000"});  // not this device's player
  probe->Send(MsgType::C_AddNotification_S, {ann, "token-1", "six", "3600000"});
  probe->Send(MsgType::C_SendSupportEmail_S, {"It froze\x1b[31m\n\nPlayer Name: ann"});
  pump();
  std::ifstream in(server->Server().Records().File());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_THAT(lines[0], HasSubstr("\tnotification\t" + ann + "\t5\t259200000\ttoken-1"));
  EXPECT_THAT(lines[1], HasSubstr("\tnotification\t" + ann + "\t6\t3600000\ttoken-1"));
  // The escape character and the line breaks are written as visible text, so a mail of several
  // lines stays on one journal line.
  EXPECT_THAT(lines[2], HasSubstr("\tsupport\t" + ann + "\tIt froze\\x1b[31m\\n\\nPlayer Name: ann"));
}

// The game on one device, and the same player logged in on a second.
class ServerSecondDeviceTest : public nettest::OnlineUiTest {
 protected:
  void SetUp() override {
    OnlineUiTest::SetUp();
    auto& stored = server->Server().Players().Create("ann", engine::DateTime(2026, 5, 4, 10, 0, 0));
    id = *stored.record.uniqID;
    startGame("MainMenu");
    MM::StateManager().ChangeApplicationState(tolvex::Enumerators::ApplicationState::STATE_MAIN_MENU);
    // The game gets its own Player object made from the stored record, so a change in the game
    // does not reach the server's record unless the server applies it.
    MM::PlayerManager().SetPlayer(std::make_shared<tolvex::Player>(stored.record));
    MM::DataManager().StorageData().uniqID = id;
    net().RunNetworking();
    frames(0.5);
  }
  // Three rounds, because an answer from one side can lead the other to send again: each one
  // delivers what is pending and then gives the game 0.3 seconds to act on it.
  void pumpBoth(ServerProbe& probe) {
    for (int i = 0; i < 3; ++i) {
      server->PumpUntilIdle([&] {
        net().Update();
        probe.Poll();
      });
      frames(0.3);
    }
  }
  std::string id;
};

TEST_F(ServerSecondDeviceTest, ASecondDeviceLoggedInAsThePlayerStopsTheFirstUntilItLeaves) {
  engine::GameObject* popup = root("anothergamestartedpopup");
  ASSERT_TRUE(net().IsConnected());
  ASSERT_TRUE(net().IsCanPlay());
  EXPECT_FALSE(popup->ActiveSelf());

  auto probe = std::make_unique<ServerProbe>(server->Port());
  pumpBoth(*probe);
  probe->Send(MsgType::C_GetVersion_S, {id, "model", "here"});
  pumpBoth(*probe);
  EXPECT_EQ(probe->Last(MsgType::S_SendVersion_C).at(1), kFalse) << "the first device still plays";
  probe->Send(MsgType::C_LogInUid_S, {id, "", "", ""});
  pumpBoth(*probe);
  EXPECT_THAT(probe->Last(MsgType::S_CheckIsCanPlay_C), ElementsAre(kTrue));
  EXPECT_FALSE(net().IsCanPlay());
  EXPECT_TRUE(popup->ActiveSelf()) << "another game started";

  // Asking again changes nothing while the second device plays, and the first one's changes are refused.
  const uint64_t fc = server->Server().Players().Find(id)->record.fc;
  MM::PlayerManager().ChangePlayerData("ChangeFC", {int32_t{1}, true});
  ASSERT_EQ(engine::UIInput::Tap("Canvas/anothergamestartedpopup/Button_Okay"), engine::UIInputResult::Delivered);
  pumpBoth(*probe);
  EXPECT_TRUE(popup->ActiveSelf());
  EXPECT_EQ(server->Server().Players().Find(id)->record.fc, fc);

  // Destroying the probe is how the second device leaves. The button then asks again, and with no
  // second device the game may play.
  probe.reset();
  frames(0.5);
  ASSERT_EQ(engine::UIInput::Tap("Canvas/anothergamestartedpopup/Button_Okay"), engine::UIInputResult::Delivered);
  frames(1.0);
  EXPECT_TRUE(net().IsCanPlay());
  EXPECT_FALSE(popup->ActiveSelf());
}

}  // namespace
