/*
 * Checks the client record: its text form, the stamps a new client gets, the step to the next
 * level and the lookups by name. Most tests start from livedIn(), whose altered fields make it
 * visible which values a level-up keeps and which it replaces. Level-ups and lookups take their
 * figures from the client table rather than from the record itself, so the expected amounts below
 * are tied to the game's content rows. One test passes its own table to show how repeated rows are
 * handled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Client.h"
#include "content/ClientTable.h"
#include "content/Item.h"
#include "content/SmallItem.h"
#include "player/Parser.h"
#include "player/RecordTesting.h"

namespace {

using tolvex::testing::MemberNames;

using engine::DateTime;
using engine::TimeSpan;
using tolvex::Client;
using tolvex::ClientTable;
using tolvex::Parser;
using tolvex::Enumerators::ClientMod;
using tolvex::Enumerators::ClientStatus;

// A fixed moment instead of the real clock, so the tick counts written into the expected text come
// out the same on each run.
const DateTime kNow(2026, 5, 4, 18, 30, 0);

// A client of the player with every field moved off its default.
Client livedIn() {
  // The four amounts are, in order, tolvexCashToUnlock, clientCash, cashPerHourToCollect and
  // maxCashBonusInDay. The 15'000 of clientCash is overwritten with 1'200 below, which lets the
  // lookup test tell the client's own cash from its row's.
  Client c("Dave", 0, 5'000, 15'000, 375, 1'500, kNow);
  c.status = ClientStatus::UNAVALIABLE;
  c.mod = ClientMod::SAD;
  c.clientCash = 1'200;
  c.cashToCollect = 3.75f;
  c.timeChecked = true;
  c.bonusLvl = 1;
  c.reopenTime = kNow.AddMinutes(30);
  c.isReadRedMessage = true;
  c.transactions = {15'000, 4'000, 1'200};
  return c;
}

TEST(Client, MembersInTextOrder) {
  // Member order is the wire order of the text, so moving a field in the type would shift each
  // value after it in stored records.
  EXPECT_EQ(MemberNames<Client>(),
            (std::vector<std::string>{"name", "lvl", "status", "mod", "tolvexCashToUnlock", "clientCash",
                                      "cashToCollect", "cashPerHourToCollect", "maxCashBonusInDay", "timeChecked",
                                      "setToDefaultCashTime", "lastSetCash", "bonusLvl", "bonusMessageTime",
                                      "redMessageTime", "reopenTime", "isReadRedMessage", "transactions"}));
  // Times travel as raw tick counts. The one an hour ahead belongs to setToDefaultCashTime, the
  // one half an hour ahead to reopenTime.
  const std::string t = std::to_string(kNow.Ticks());
  const std::string later = std::to_string(kNow.AddHours(1).Ticks());
  const std::string reopen = std::to_string(kNow.AddMinutes(30).Ticks());
  // ☀ separates the fields and ☭ the entries inside transactions. Enumerators travel as numbers
  // and booleans as 1, so status, mod and timeChecked each show up as a plain 1.
  const std::string text = "Dave☀0☀1☀1☀5000☀1200☀3.75☀375☀1500☀1☀" + later + "☀" + t + "☀1☀" + t + "☀" + t + "☀" +
                           reopen + "☀1☀15000☭4000☭1200";
  EXPECT_EQ(Parser::Parse(livedIn()), text);
  // Parsing and writing again must reproduce the text exactly, which also catches a field that is
  // read but lost.
  EXPECT_EQ(Parser::Parse(Parser::DeParse<Client>(text)), text);

  EXPECT_EQ(MemberNames<tolvex::Item>(),
            (std::vector<std::string>{"itemType", "itemLvl", "n", "price", "sprite", "HomeSprite"}));
  EXPECT_EQ(MemberNames<tolvex::SmallItem>(), (std::vector<std::string>{"brand", "model", "description"}));
}

TEST(Client, NewClientOfThePlayerIsStampedNow) {
  const Client c("Lyle", 0, 47'000, 25'000, 625, 2'500, kNow);
  EXPECT_EQ(c.status, ClientStatus::OPENED);
  EXPECT_EQ(c.maxCashBonusInDay, 2'500);
  for (const DateTime stamp : {c.lastSetCash, c.bonusMessageTime, c.redMessageTime, c.reopenTime})
    EXPECT_EQ(stamp, kNow);
  EXPECT_EQ(c.setToDefaultCashTime, kNow + TimeSpan(1, 0, 0));
}

// An item's pictures keep their places in the text but never carry anything.
TEST(ItemRecord, PicturesTravelAsNull) {
  const tolvex::Item item(tolvex::Enumerators::ItemType::WATCH, 2, 17, 51'000);
  EXPECT_EQ(Parser::Parse(item), "2☀2☀17☀51000☀null☀null");
  // The picture places hold junk on purpose, one of them even with a ☭ inside. Reading must still
  // find the four numbers before them and leave the pictures null.
  const auto read = Parser::DeParse<tolvex::Item>("4☀1☀30☀9000☀12☭x☀whatever");
  EXPECT_EQ(read.itemType, tolvex::Enumerators::ItemType::GIRLFRIEND);
  EXPECT_EQ(read.price, 9'000);
  EXPECT_EQ(read.sprite, nullptr);
}

TEST(Client, NextLevelTakesTheRowAndKeepsTheTimes) {
  const Client old = livedIn();
  // Both modes run over the same old client, so the row's figures and the kept times are shown not
  // to depend on the flag.
  for (const bool isNeedClose : {true, false}) {
    const auto next = Client::NextLevelOf(old, isNeedClose);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->name, "Dave");
    EXPECT_EQ(next->lvl, 1);
    EXPECT_EQ(next->tolvexCashToUnlock, 485'000);
    EXPECT_EQ(next->clientCash, 35'000);
    EXPECT_EQ(next->maxCashBonusInDay, 7'000);
    // The level-up opens the client at once, without commission; the preview shows it closed at the row's rate.
    EXPECT_EQ(next->status, isNeedClose ? ClientStatus::OPENED : ClientStatus::CLOSED);
    EXPECT_EQ(next->cashPerHourToCollect, isNeedClose ? 0 : 1'400);
    EXPECT_EQ(next->mod, ClientMod::NORMAL);
    EXPECT_EQ(next->reopenTime, old.reopenTime);
    EXPECT_EQ(next->setToDefaultCashTime, old.setToDefaultCashTime);
    EXPECT_EQ(next->lastSetCash, old.lastSetCash);
    EXPECT_EQ(next->bonusMessageTime, old.bonusMessageTime);
    EXPECT_EQ(next->redMessageTime, old.redMessageTime);
    EXPECT_EQ(next->bonusLvl, 1);
    EXPECT_FALSE(next->timeChecked || next->isReadRedMessage);
    EXPECT_EQ(next->cashToCollect, 0.0f);
    EXPECT_TRUE(next->transactions.empty());
  }
}

// A client at its top level has no next row; a level without cash would feed a zero default cash into the rules'
// divisions, so the level-up is refused.
TEST(Client, NoNextLevelPastTheTopRow) {
  // Dave's rows end at lvl 2, so no lvl 3 row can match. The stranger further down has a name
  // without rows and must get the same empty result.
  Client top = livedIn();
  top.lvl = 2;
  EXPECT_FALSE(Client::NextLevelOf(top, true).has_value());
  EXPECT_FALSE(Client::NextLevelOf(top, false).has_value());
  Client stranger("Nobody", 0, 0, 1, 1, 1);
  EXPECT_FALSE(Client::NextLevelOf(stranger, true).has_value());
}

TEST(Client, NextLevelWalksEveryMatchingRow) {
  ClientTable table;
  table.client.push_back(Client("Bob", 1, 1, 2, 3, 4));  // a second Bob 1 row, after the first
  // Starting at Bob 0, two rows match Bob 1. The expected 1, 2, 3, 4 are those of the appended
  // row, so the search may not stop at the first match: the last one wins.
  const auto next = Client::NextLevelOf(Client("Bob", 0, 0, 5'000, 125, 500), false, table);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->tolvexCashToUnlock, 1);
  EXPECT_EQ(next->clientCash, 2);
  EXPECT_EQ(next->cashPerHourToCollect, 3);
  EXPECT_EQ(next->maxCashBonusInDay, 4);
}

TEST(Client, RowLookupsMultiplierAndIndex) {
  const Client dave = livedIn();
  EXPECT_EQ(dave.GetDefCash(), 15'000);  // the row's cash, not the client's own
  EXPECT_EQ(dave.GetPerHourToCollectCash(), 375);
  EXPECT_EQ(dave.GetDefReopenTime(), TimeSpan(0, 30, 0));
  const Client stranger("Nobody", 0, 0, 1, 1, 1);
  EXPECT_EQ(stranger.GetDefCash(), 0);
  EXPECT_EQ(stranger.GetPerHourToCollectCash(), 0);
  EXPECT_EQ(stranger.GetDefReopenTime(), TimeSpan::Zero());

  // Dave has a multiplier of his own, while an unknown name falls back to 3 and not to zero.
  EXPECT_EQ(dave.GetMultiplier(), 10);
  EXPECT_EQ(stranger.GetMultiplier(), 3);

  const std::vector<Client> clients = {Client("Bob", 0, 0, 1, 1, 1), Client("Dave", 0, 0, 1, 1, 1),
                                       Client("Dave", 1, 0, 1, 1, 1)};
  // Two entries are called Dave; the one at position 1 has the same lvl as livedIn() and comes
  // first.
  EXPECT_EQ(dave.Index(clients), 1);
  EXPECT_EQ(stranger.Index(clients), 0);  // the same as the first client's index
}

}  // namespace
