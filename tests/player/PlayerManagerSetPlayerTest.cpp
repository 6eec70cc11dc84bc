/*
 * Checks how SetPlayer installs a delivered record. A record carries many values twice, as a typed
 * member such as fc and as a text twin such as FC, and SetPlayer rebuilds the members from the
 * texts before it makes the record current and raises its event. If a text cannot be read, it
 * throws and leaves both the current and the delivered record as they were. Code that changes
 * members directly must therefore call WriteTwins before installing, or the old texts win.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "PlayerManagerFixture.h"
#include "engine/Log.h"
#include "player/Parser.h"
#include "player/ParserError.h"
#include "core/SharedRandom.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/ITradeWheelManager.h"
#include "player/Player.h"
#include "player/PlayerTwins.h"

namespace {

using playertest::PlayerManagerTest;
using testing::ElementsAre;
using tolvex::MM;
using tolvex::Parser;
using tolvex::Player;

class SetPlayerTest : public PlayerManagerTest {
 protected:
  void SetUp() override {
    PlayerManagerTest::SetUp();
    // The services have to be started before the handler is added, because manager() looks up the
    // running player service.
    start(true);
    manager().SetPlayerEvent().Add(tolvex::SetPlayerHandler::Bind(
        this, "installed", [this](const std::shared_ptr<Player>& player) {
          installed.push_back(player);
          EXPECT_EQ(MM::PlayerManager().Player(), player) << "the record is current when its event is raised";
        }));
  }

  // A delivered record whose value members disagree with its texts, as a server record may.
  static std::shared_ptr<Player> staleBlock() {
    // Only typed members are altered below. The texts still hold the default values, for example
    // 25 in FC against 999 in fc.
    auto p = block();
    p->fc = 999;
    p->tolvexCash = 1;
    p->vials = 0;
    p->crown = 3;
    p->trillionairesCrown = 4;
    p->contestCash = 5;
    p->contestSpins = 6;
    p->clients.clear();
    p->news.clear();
    p->stocks.clear();
    p->stocksRT.clear();
    p->wheelBonuses.clear();
    p->bonusWheel.clear();
    p->globalMassagesPack = tolvex::GlobalMessagePack();
    p->iFCPowerRank.score = 77;
    p->netWorthCash = 7.5f;
    p->lossGain = -2.0f;
    p->myStockScore = 42;
    return p;
  }

  // The records passed to the event, in order. It stays empty when an install is refused.
  std::vector<std::shared_ptr<Player>> installed;
};

// The server's copy after a contest spin: its values moved, its twins did not. Sent with its twins written again,
// it installs as it stands, not as it was made.
TEST_F(SetPlayerTest, ARecordWithItsTwinsWrittenAgainInstallsAsItStands) {
  const auto p = block();
  p->fc = 9;
  p->contestCash = 90'000;
  p->contestSpins = 4;
  p->netWorthCash = 7.5f;
  p->myStockScore = 42;
  p->news.clear();
  // Has to follow the last change and precede SetPlayer. Without it the FC text would set fc back
  // from 9 to 25.
  tolvex::WriteTwins(*p);
  manager().SetPlayer(p);

  ASSERT_EQ(MM::PlayerManager().Player(), p);
  EXPECT_EQ(p->fc, 9u);
  EXPECT_EQ(p->contestCash, 90'000u);
  EXPECT_EQ(p->contestSpins, 4u);
  EXPECT_EQ(p->netWorthCash, 7.5f);
  EXPECT_EQ(p->myStockScore, 42u);
  EXPECT_TRUE(p->news.empty());
}

TEST_F(SetPlayerTest, TheValueMembersAreRebuiltFromTheirTexts) {
  const auto p = staleBlock();
  manager().SetPlayer(p);

  ASSERT_EQ(MM::PlayerManager().Player(), p);
  EXPECT_THAT(installed, ElementsAre(p));
  EXPECT_EQ(p->fc, Parser::DeParse<uint64_t>(*p->FC));
  EXPECT_EQ(p->fc, 25u);
  EXPECT_EQ(p->tolvexCash, 2000u);
  EXPECT_EQ(p->vials, 10u);
  EXPECT_EQ(p->crown, 0u);
  EXPECT_EQ(p->trillionairesCrown, 0u);
  EXPECT_EQ(p->contestCash, 100'000u);
  EXPECT_EQ(p->contestSpins, 5u);
  // The containers are compared by writing them out again and matching the result with the text
  // they were read from.
  EXPECT_EQ(Parser::Parse(p->clients, 0), *p->Clients);
  EXPECT_EQ(p->clients.size(), 5u);
  EXPECT_EQ(Parser::Parse(p->news, 0), *p->News);
  EXPECT_EQ(Parser::Parse(p->stocks, 0), *p->Stocks);
  EXPECT_EQ(p->stocks.size(), 11u);
  EXPECT_EQ(Parser::Parse(p->stocksRT, 0), *p->StocksRT);
  EXPECT_EQ(Parser::Parse(p->wheelBonuses, 0), *p->WheelBonuses);
  EXPECT_EQ(p->wheelBonuses.size(), 16u);
  EXPECT_EQ(Parser::Parse(p->bonusWheel, 0), *p->BonusWheel);
  EXPECT_EQ(Parser::Parse(p->globalMassagesPack, 0), *p->GlobalMassagesPack);
  EXPECT_EQ(p->globalMassagesPack.packOfTournamentMessages.size(), 1u);
  // The stale 77 is gone, so the rank is rebuilt too.
  EXPECT_EQ(p->iFCPowerRank.score, 0u);
  // These three keep what the record's text gave them.
  EXPECT_EQ(p->netWorthCash, 7.5f);
  EXPECT_EQ(p->lossGain, -2.0f);
  EXPECT_EQ(p->myStockScore, 42u);
}

TEST_F(SetPlayerTest, EachStockDrawsWhetherItTurnsAtALimitFromTheSharedGenerator) {
  // Seed 11 draws 0 0 0 2 1 0 2 3 1 0 1 from 0..3; a stock turns unless its draw is 0.
  MM::DataManager().Random().seed(11);
  const std::vector<bool> expected = {false, false, false, true, true, false, true, true, true, false, true};
  const auto p = block();
  // Clearing the flags first means that a true found afterwards was set by SetPlayer.
  for (tolvex::Stock& stock : p->stocks) stock.isChangePricemovementAtBorder = false;
  // In client mode the trade wheel draws nothing for a new record.
  MM::TradeWheelManager().IsClient(true);
  manager().SetPlayer(p);

  std::vector<bool> turning;
  for (const tolvex::Stock& stock : p->stocks) turning.push_back(stock.isChangePricemovementAtBorder);
  EXPECT_EQ(turning, expected);
  // A second generator with the same seed is moved on by eleven draws. If its next raw value
  // equals that of the shared one, both have advanced equally far; one extra or missing draw would
  // set them apart.
  tolvex::SharedRandom after(11);
  for (size_t i = 0; i < expected.size(); ++i) after.Next(0, 4);
  EXPECT_EQ(MM::DataManager().Random()(), after()) << "one draw per stock, no more";
}

TEST_F(SetPlayerTest, AMissingTextLeavesItsValueAsDelivered) {
  // A bare record has no texts for these members, so there is nothing to rebuild them from.
  auto p = std::make_shared<Player>();
  p->fc = 12;
  p->clients.resize(2);
  manager().SetPlayer(p);
  EXPECT_EQ(p->fc, 12u);
  EXPECT_EQ(p->clients.size(), 2u);
  EXPECT_THAT(installed, ElementsAre(p));
}

TEST_F(SetPlayerTest, ABadBlockIsRefusedWholeAndChangesNothing) {
  const auto current = block(1);
  manager().SetPlayer(current);
  // Installing the current record raised the event once. Clearing the list lets the loop check
  // that a refusal raises none.
  installed.clear();
  const std::string currentText = Parser::Parse(*current);

  struct Case {
    // The name expected in the log message, which tells which text was refused.
    const char* twin;
    std::function<void(Player&)> spoil;
  };
  // The rows cover different ways to be unreadable: words in place of a number, a negative amount,
  // a number too large for its member, a list cut off halfway and a broken entry.
  const Case cases[] = {
      {"FC", [](Player& p) { p.FC = "lots"; }},
      {"Vials", [](Player& p) { p.Vials = "-1"; }},
      {"ContestSpins", [](Player& p) { p.ContestSpins = "99999999999"; }},
      {"Clients", [](Player& p) { p.Clients = p.Clients->substr(0, p.Clients->size() / 2); }},
      {"Stocks", [](Player& p) { p.Stocks = "x"; }},
      // The last text read: everything before it has been read already.
      {"BonusWheel", [](Player& p) { p.BonusWheel = "9" + std::string(Parser::splitChars[1]) + "soon"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.twin);
    // Stale values make a partial rebuild visible: had FC been applied before a later text failed,
    // fc would have gone from 999 to 25.
    const auto bad = staleBlock();
    c.spoil(*bad);
    // Taken after the spoiling, so that the comparison below covers what SetPlayer did and not the
    // spoiled text itself.
    const std::string badText = Parser::Parse(*bad);
    // A new capture for each row keeps a message from an earlier row from satisfying the check.
    engine::LogCapture log;

    EXPECT_THROW(manager().SetPlayer(bad), tolvex::ParserError);

    EXPECT_EQ(MM::PlayerManager().Player(), current);
    EXPECT_EQ(Parser::Parse(*current), currentText);
    EXPECT_EQ(Parser::Parse(*bad), badText) << "the delivered record is not half rebuilt either";
    EXPECT_TRUE(installed.empty());
    EXPECT_TRUE(log.Contains(std::string("Set Player: the record was refused: ") + c.twin + ": "));
  }
  // A null record is a caller's error and not a bad text, hence the different exception type; the
  // current record stays here too.
  EXPECT_THROW(manager().SetPlayer(nullptr), std::invalid_argument);
  EXPECT_EQ(MM::PlayerManager().Player(), current);
}

}  // namespace
