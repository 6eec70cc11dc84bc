/*
 * Checks the player manager through its fixture: what a start with or without a server installs,
 * what the setters store and raise, and what the queries work out from the player record. Tests
 * that use the manager first call start; with true there is no record afterwards, so tests that
 * need one pass block() to SetPlayer. Events are observed by binding lambdas that append to a
 * local vector, so one comparison covers both the values and their order. The five kinds of
 * standings share one template helper.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayerManagerFixture.h"
#include "content/ContentTables.h"
#include "engine/input/Input.h"
#include "player/Parser.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "player/Player.h"
#include "player/Tournament.h"

namespace {

using playertest::PlayerManagerTest;
using testing::ElementsAre;
using tolvex::MM;
using tolvex::Parser;
using tolvex::Player;
using tolvex::Enumerators::ItemType;

TEST_F(PlayerManagerTest, OfflineStartInstallsTheDefaultPlayerAndTheSampleContest) {
  start(false);
  const auto player = MM::PlayerManager().Player();
  ASSERT_NE(player, nullptr);
  const auto& defaults = tolvex::ContentTables::Shared().playerDefaults;
  EXPECT_EQ(player->fc, defaults.defaultFC);
  EXPECT_EQ(player->contestCash, defaults.defaultContestCash);
  EXPECT_EQ(player->stocks.size(), 11u);
  // The twin holds the list's text at level 0, so the list must be written at the same level here
  // to compare equal.
  EXPECT_EQ(Parser::Parse(player->clients, 0), *player->Clients);
  EXPECT_EQ(player->nextItemIndex, Player::FirstItemIndex);

  const auto contest = MM::PlayerManager().Tournament();
  ASSERT_NE(contest, nullptr);
  EXPECT_EQ(contest->ID, 0);
  EXPECT_EQ(contest->androidPrizes.size(), 4u);
  EXPECT_EQ(contest->tournamentStart, player->clients.at(0).lastSetCash) << "both start at the same game-clock time";
  EXPECT_EQ(network.runs, 0);
}

TEST_F(PlayerManagerTest, WithAServerTheLinkStartsOnceTheSaveIsReadAndNoRecordExistsYet) {
  start(true);
  EXPECT_EQ(MM::PlayerManager().Player(), nullptr);
  EXPECT_EQ(MM::PlayerManager().Tournament(), nullptr);
  // The link waits for the data manager's loaded event, so the run count is taken on both sides of
  // the raise: 0 before, 1 after.
  EXPECT_EQ(network.runs, 0);
  MM::DataManager().DataLoadedEvent().Raise();
  EXPECT_EQ(network.runs, 1);
}

TEST_F(PlayerManagerTest, SettersStoreAndRaiseTheirEvents) {
  start(true);
  // The name checks below dereference Player(), which is null after start(true) until a record is
  // set.
  manager().SetPlayer(block());
  std::vector<std::string> seen;
  auto& pm = MM::PlayerManager();
  // The four handlers write tagged lines into the same vector, so the final comparison also fixes
  // the order in which the events arrived.
  pm.SetTournamentEvent().Add(tolvex::SetTournamentHandler::Bind(
      this, "t", [&](const std::shared_ptr<tolvex::Tournament>& t) { seen.push_back("contest " + std::to_string(t->ID)); }));
  pm.ChangePlayerNameEvent().Add(tolvex::ChangeData<bool>::Bind(
      this, "n", [&](bool ok) { seen.push_back(std::string("name ") + (ok ? "ok" : "refused")); }));
  pm.ChangePlayerRankEvent().Add(
      tolvex::ChangeData<int32_t>::Bind(this, "r", [&](int32_t r) { seen.push_back("rank " + std::to_string(r)); }));
  pm.ChangeMyStocksRankEvent().Add(tolvex::ChangeData<int32_t>::Bind(
      this, "s", [&](int32_t r) { seen.push_back("my-stocks rank " + std::to_string(r)); }));

  auto contest = std::make_shared<tolvex::Tournament>();
  contest->ID = 8;
  pm.SetTournament(contest);
  // A refused name raises the event with false but leaves the stored name alone, here still unset.
  // The accepted call is the one that writes it.
  pm.SetPlayerName(false, "x");
  EXPECT_EQ(pm.Player()->name, std::nullopt);
  pm.SetPlayerName(true, "Ada");
  EXPECT_EQ(pm.Player()->name, "Ada");
  pm.SetPlayerRank(7);
  // The negative rank must reach both the getter and the event unchanged, not clamped to 0.
  pm.SetMyStocksRank(-1);

  EXPECT_EQ(pm.Tournament(), contest);
  EXPECT_EQ(pm.Rank(), 7);
  EXPECT_EQ(pm.MyStocksRank(), -1);
  EXPECT_THAT(seen, ElementsAre("contest 8", "name refused", "name ok", "rank 7", "my-stocks rank -1"));
}

// Sets one kind of standings and checks what is stored and what its event carries.
template <class Row, class Set, class Top, class My>
void checkStandings(engine::Event<const tolvex::StandingsLists<Row>&>& event, Set set, Top top, My my) {
  // Both getters must still be empty, so this helper works once per kind of standings on a given
  // manager.
  EXPECT_EQ(top(), std::nullopt);
  EXPECT_EQ(my(), std::nullopt);
  std::vector<tolvex::StandingsLists<Row>> raised;
  // A free function has no this to bind with, so the address of a local serves as the handler's
  // owner.
  int owner = 0;
  event.Add(tolvex::ChangeListData<Row>::Bind(&owner, "rows",
                                              [&](const tolvex::StandingsLists<Row>& lists) { raised.push_back(lists); }));
  Row first;
  first.rank = 0;
  first.name = "Ada";
  Row mine;
  mine.rank = 41;
  mine.name = "Me";
  set(std::vector<Row>{first}, std::vector<Row>{mine});

  ASSERT_EQ(raised.size(), 1u);
  // The event carries a pair of lists in the setter's argument order: index 0 holds the top rows,
  // index 1 the player's own.
  ASSERT_EQ(raised[0].size(), 2u);
  ASSERT_EQ(raised[0][0].size(), 1u);
  EXPECT_EQ(raised[0][0][0].name, "Ada");
  ASSERT_EQ(raised[0][1].size(), 1u);
  // The helper does not fix the type of rank, so 41 is made in the row's own type to avoid
  // comparing signed with unsigned.
  EXPECT_EQ(raised[0][1][0].rank, decltype(mine.rank){41});
  ASSERT_TRUE(top() && my());
  EXPECT_EQ(top()->at(0).name, "Ada");
  EXPECT_EQ(my()->at(0).name, "Me");
}

TEST_F(PlayerManagerTest, EachStandingsSetterStoresBothListsAndRaisesThemAsAPair) {
  start(true);
  // All five kinds run on one manager, so a setter that stored into a later kind's lists would
  // trip that kind's check for empty getters.
  auto& pm = manager();
  {
    SCOPED_TRACE("contest");
    checkStandings<tolvex::StandingsData>(
        pm.ChangeStandingsEvent(), [&](auto t, auto m) { pm.SetStandings(t, m); }, [&] { return pm.TopScores(); },
        [&] { return pm.MyScores(); });
  }
  {
    SCOPED_TRACE("legends");
    checkStandings<tolvex::LegendsData>(
        pm.ChangeLegendsEvent(), [&](auto t, auto m) { pm.SetLegends(t, m); }, [&] { return pm.TopScoresL(); },
        [&] { return pm.MyScoresL(); });
  }
  {
    SCOPED_TRACE("power rank");
    checkStandings<tolvex::IFCPowerRank>(
        pm.ChangePowerRankedEvent(), [&](auto t, auto m) { pm.SetPowerRanked(t, m); },
        [&] { return pm.TopScoresPR(); }, [&] { return pm.MyScoresPR(); });
  }
  {
    SCOPED_TRACE("trillionaires");
    checkStandings<tolvex::TrillionairesData>(
        pm.ChangeTrillionairesEvent(), [&](auto t, auto m) { pm.SetTrillionaires(t, m); },
        [&] { return pm.TopScoresT(); }, [&] { return pm.MyScoresT(); });
  }
  {
    SCOPED_TRACE("my stocks");
    checkStandings<tolvex::MyStocksStandingsData>(
        pm.ChangeStocksStandingsEvent(), [&](auto t, auto m) { pm.SetMyStocksStandings(t, m); },
        [&] { return pm.TopScoresS(); }, [&] { return pm.MyScoresS(); });
  }
}

TEST_F(PlayerManagerTest, StandingsRowsReadFromTheServersText) {
  // Read at level -1, the list is cut into rows at splitChars[0] and each row into members at
  // splitChars[1].
  const std::string sep(Parser::splitChars[1]);
  const std::string rowSep(Parser::splitChars[0]);
  const auto rows = Parser::DeParse<std::vector<tolvex::MyStocksStandingsData>>(
      "3" + sep + "Ada" + sep + "10" + sep + "2" + sep + "1" + rowSep + "4" + sep + "Bo" + sep + "9" + sep + "0" + sep +
          "0",
      -1);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].rank, 3);
  EXPECT_EQ(rows[0].name, "Ada");
  EXPECT_EQ(rows[0].stocks, 10u);
  EXPECT_EQ(rows[0].crowns, 2u);
  EXPECT_EQ(rows[0].trillionaires, 1u);
  EXPECT_EQ(rows[1].name, "Bo");
}

TEST_F(PlayerManagerTest, NextItemFollowsTheBuyingOrder) {
  start(true);
  EXPECT_EQ(MM::PlayerManager().NextItem(), nullptr) << "no record, no next item";
  manager().SetPlayer(block());
  auto& player = *MM::PlayerManager().Player();
  const auto& table = tolvex::ContentTables::Shared().itemTable;

  // nextItemIndex is a position in itemsIndexes, whose entry is in turn a position in items.
  // Comparing addresses also shows that NextItem points into the shared table.
  player.nextItemIndex = 5;
  EXPECT_EQ(MM::PlayerManager().NextItem(), &table.items[table.itemsIndexes[5]]);
  // The size of the order is one past its last position, and must give null rather than a read
  // beyond the table.
  player.nextItemIndex = static_cast<int32_t>(table.itemsIndexes.size());
  EXPECT_EQ(MM::PlayerManager().NextItem(), nullptr);
}

TEST_F(PlayerManagerTest, HomeItemsAreTheOwnedLevelsInHomeScreenOrder) {
  start(true);
  manager().SetPlayer(block());
  auto& player = *MM::PlayerManager().Player();
  // The five levels all differ, so two kinds swapped in the result would not go unnoticed.
  player.ShoesLevel = 2;
  player.CarLevel = 1;
  player.WatchLevel = 0;
  player.HouseLevel = 3;
  player.GirlfriendLevel = -1;

  auto items = MM::PlayerManager().GetHomeItems();
  const std::pair<ItemType, int32_t> expected[] = {
      {ItemType::SHOES, 2}, {ItemType::CAR, 1}, {ItemType::WATCH, 0}, {ItemType::HOUSE, 3}, {ItemType::GIRLFRIEND, -1}};
  // The loop is bounded by items and reads expected at the same index, so expected needs a row for
  // each slot that GetHomeItems returns.
  for (size_t i = 0; i < items.size(); ++i) {
    ASSERT_TRUE(items[i]) << i;
    EXPECT_EQ(items[i]->itemType, expected[i].first);
    EXPECT_EQ(items[i]->itemLvl, expected[i].second);
  }
  EXPECT_EQ(items[4]->price, 0) << "level -1 is the kind's nothing-owned row";

  // A level without a table row leaves just its own slot empty; the car next to it is still found.
  player.ShoesLevel = 99;
  items = MM::PlayerManager().GetHomeItems();
  EXPECT_FALSE(items[0]) << "no shoes past the last level";
  EXPECT_TRUE(items[1]);
}

TEST_F(PlayerManagerTest, TheBackKeyAsksForTheAreYouSurePopupOncePerPress) {
  start(false);
  int asked = 0;
  manager().SetAreYouSurePopup([&] { ++asked; });
  frame();
  EXPECT_EQ(asked, 0);
  engine::Input::PressBack();
  // A press is answered in the frame that follows it, and the next frame without a press must not
  // ask again.
  frame();
  EXPECT_EQ(asked, 1);
  frame();
  EXPECT_EQ(asked, 1);
  engine::Input::PressBack();
  frame();
  EXPECT_EQ(asked, 2) << "also when it is open already";
}

}  // namespace
