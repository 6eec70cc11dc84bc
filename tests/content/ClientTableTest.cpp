/*
 * Pins down the default table of clients, the lookups on it and what happens when a server list
 * takes its place. The table holds five names at three levels, with a parallel list of reopen
 * delays matched by row number. Lookups go from a name and level to a row and read from there, so
 * replacing the rows changes their results while the delays stay where they are. Each test of the
 * table builds its own, so a replacement in one does not reach another.
 */
#include <gtest/gtest.h>

#include "content/ClientTable.h"
#include "engine/Log.h"

using engine::TimeSpan;
using tolvex::Client;
using tolvex::ClientTable;
using tolvex::Enumerators::ClientMod;
using tolvex::Enumerators::ClientStatus;

namespace {

struct Row {
  const char* name;
  int32_t lvl;
  int64_t unlock, cash;
  int32_t perHour, bonus;
};

// Ordered by level, then by name, so the row number is level * 5 plus the position of the name:
// Lyle at level 1 is 1 * 5 + 4 = 9. The lookup tests below rely on these numbers.
const Row kRows[] = {
    {"Bob", 0, 0, 5'000, 125, 500},
    {"Margaret", 0, 3'000, 10'000, 250, 1'000},
    {"Dave", 0, 5'000, 15'000, 375, 1'500},
    {"Dr. Barry", 0, 12'000, 20'000, 500, 2'000},
    {"Lyle", 0, 47'000, 25'000, 625, 2'500},
    {"Bob", 1, 167'000, 10'000, 400, 2'000},
    {"Margaret", 1, 302'000, 25'000, 1'000, 5'000},
    {"Dave", 1, 485'000, 35'000, 1'400, 7'000},
    {"Dr. Barry", 1, 780'000, 50'000, 2'000, 10'000},
    {"Lyle", 1, 1'120'000, 75'000, 3'000, 15'000},
    {"Bob", 2, 1'620'000, 25'000, 1'500, 6'250},
    {"Margaret", 2, 2'180'000, 50'000, 3'000, 5'000},
    {"Dave", 2, 2'865'000, 75'000, 4'500, 18'750},
    {"Dr. Barry", 2, 3'790'000, 85'000, 5'100, 21'250},
    {"Lyle", 2, 4'790'000, 125'000, 7'500, 31'250},
};

// The unlock price, hourly cash and bonus are fixed fillers; the tests that use this vary only
// name, level and cash.
Client client(const char* name, int32_t lvl, int64_t cash) { return Client(name, lvl, 0, cash, 10, 20); }

}  // namespace

TEST(ClientTable, RowsAndReopenDelaysInTableOrder) {
  const ClientTable table;
  // Both sizes are asserted first, because the loop indexes the two lists without a check.
  ASSERT_EQ(table.client.size(), 15u);
  ASSERT_EQ(table.clientReopen.size(), 15u);
  // The five delays repeat at each level, hence i % 5: row 9 takes entry 4, one hour.
  const TimeSpan delays[] = {{0, 5, 0}, {0, 20, 0}, {0, 30, 0}, {0, 45, 0}, {1, 0, 0}};
  for (size_t i = 0; i < 15; ++i) {
    const Client& c = table.client[i];
    const Row& r = kRows[i];
    EXPECT_EQ(c.name, r.name) << i;
    EXPECT_EQ(c.lvl, r.lvl) << i;
    EXPECT_EQ(c.tolvexCashToUnlock, r.unlock) << i;
    EXPECT_EQ(c.clientCash, r.cash) << i;
    EXPECT_EQ(c.cashPerHourToCollect, r.perHour) << i;
    EXPECT_EQ(c.maxCashBonusInDay, r.bonus) << i;
    EXPECT_EQ(table.clientReopen[i], delays[i % 5]) << i;
  }
}

TEST(ClientTable, TimingsAndRewards) {
  const ClientTable t;
  EXPECT_EQ(t.messageBonusTime, TimeSpan(1, 0, 0));
  EXPECT_EQ(t.cashBonusTime, TimeSpan(1, 0, 0));
  EXPECT_EQ(t.clientBonusMessageTime, TimeSpan(3, 0, 0));
  EXPECT_EQ(t.clientResetGetBonusTime, TimeSpan(1, 0, 0, 0));
  EXPECT_EQ(t.deleteClaimMessages, TimeSpan(7, 0, 0, 0));
  EXPECT_EQ(t.redMessage, TimeSpan(0, 5, 0));
  // The type matters as much as the value. As a double, 0.1 is slightly smaller than 0.1f, so
  // 2'500 / 25'000 in single precision would come out above the limit instead of on it.
  static_assert(std::is_same_v<decltype(ClientTable::PctLoose), float>);
  EXPECT_EQ(t.PctLoose, 0.1f);
  // One hour, written in milliseconds.
  EXPECT_EQ(t.ReAccamFCMilliseconds, 3'600'000);
  EXPECT_EQ(t.DailyBonusFc, 10);
}

TEST(ClientTable, CashAtExactlyTheLossShareCountsAsAtOrBelow) {
  // The ratio is taken in single precision, as the client rules do; 10% of the default must meet the limit.
  const ClientTable t;
  EXPECT_LE(static_cast<float>(2'500) / static_cast<float>(25'000), t.PctLoose);
  // One unit more gives 2'501 / 25'000 = 0.10004, which is already above the limit.
  EXPECT_GT(static_cast<float>(2'501) / static_cast<float>(25'000), t.PctLoose);
}

TEST(ClientTable, LookupsByNameAndLevel) {
  const ClientTable t;
  EXPECT_EQ(t.FindRow("Lyle", 1), 9u);
  EXPECT_EQ(t.DefaultCash("Lyle", 1), 75'000);
  EXPECT_EQ(t.CashPerHourToCollect("Lyle", 1), 3'000);
  EXPECT_EQ(t.client[9].maxCashBonusInDay / 2, 7'500);
  EXPECT_EQ(t.DefaultReopenTime("Lyle", 1), TimeSpan(1, 0, 0));
  // FindRow gives an empty result on a miss, so it may be dereferenced directly only for rows
  // known to exist.
  EXPECT_EQ(t.client[*t.FindRow("Bob", 0)].tolvexCashToUnlock, 0);
  EXPECT_EQ(t.client[*t.FindRow("Margaret", 0)].tolvexCashToUnlock, 3'000);

  // No row: the readers' defaults. Names compare case-sensitively.
  for (auto [name, lvl] : {std::pair{"bob", 0}, {"Bob", 3}, {"Nobody", 0}}) {
    // The three misses are a wrong case, a level past the last and an unknown name. The readers
    // answer with zero and do not fail, so FindRow is the way to tell that a row is missing.
    EXPECT_FALSE(t.FindRow(name, lvl)) << name << lvl;
    EXPECT_EQ(t.DefaultCash(name, lvl), 0);
    EXPECT_EQ(t.CashPerHourToCollect(name, lvl), 0);
    EXPECT_EQ(t.DefaultReopenTime(name, lvl), TimeSpan::Zero());
  }
}

TEST(ClientTable, ClientIndexIsTheFirstRowWithTheName) {
  const ClientTable t;
  const char* names[] = {"Bob", "Margaret", "Dave", "Dr. Barry", "Lyle"};
  // The first five rows hold the five names at level 0, so the index equals the position in this
  // list.
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(t.ClientIndex(names[i]), i);
  EXPECT_FALSE(t.ClientIndex("dave"));
}

TEST(ClientTable, NextLevel) {
  const ClientTable t;
  const Client* next = t.NextLevel("Dave", 0);
  ASSERT_NE(next, nullptr);
  // Compares addresses, since the result points into the table's own rows. Dave is third, so level
  // 1 is row 5 + 2 = 7 and level 2 is row 10 + 2 = 12; beyond that there is no row and the result
  // is null.
  EXPECT_EQ(next, &t.client[7]);
  EXPECT_EQ(t.NextLevel("Dave", 1), &t.client[12]);
  EXPECT_EQ(t.NextLevel("Dave", 2), nullptr);
}

TEST(ClientRecord, NewClientAndItsExplicitCopy) {
  Client c("Bob", 1, 167'000, 10'000, 400, 2'000);
  EXPECT_EQ(c.status, ClientStatus::OPENED);
  EXPECT_EQ(c.mod, ClientMod::NORMAL);
  EXPECT_EQ(c.bonusLvl, 0);
  EXPECT_EQ(c.cashToCollect, 0.0f);
  EXPECT_FALSE(c.timeChecked);
  EXPECT_FALSE(c.isReadRedMessage);
  EXPECT_TRUE(c.transactions.empty());

  // These fields are moved away from their initial values, so that one left out of the copy would
  // show.
  c.status = ClientStatus::UNAVALIABLE;
  c.mod = ClientMod::SAD;
  c.cashToCollect = 12.5f;
  c.bonusLvl = 1;
  c.timeChecked = true;
  c.isReadRedMessage = true;
  c.transactions = {9'000, 8'000};
  const Client copy = Client::CopyOf(c);
  EXPECT_EQ(copy.name, "Bob");
  EXPECT_EQ(copy.lvl, 1);
  EXPECT_EQ(copy.status, ClientStatus::UNAVALIABLE);
  EXPECT_EQ(copy.mod, ClientMod::SAD);
  EXPECT_EQ(copy.tolvexCashToUnlock, 167'000);
  EXPECT_EQ(copy.clientCash, 10'000);
  EXPECT_EQ(copy.cashPerHourToCollect, 400);
  EXPECT_EQ(copy.maxCashBonusInDay, 2'000);
  EXPECT_EQ(copy.bonusLvl, 1);
  EXPECT_TRUE(copy.timeChecked);
  EXPECT_TRUE(copy.isReadRedMessage);
  EXPECT_EQ(copy.transactions, (std::vector<int64_t>{9'000, 8'000}));
  // The cash waiting to be collected is not carried over: 12.5 in the source becomes 0 in the
  // copy.
  EXPECT_EQ(copy.cashToCollect, 0.0f);
}

TEST(ClientTable, ServerListReplacesTheWholeTable) {
  ClientTable t;
  std::vector<Client> server = {client("Lyle", 0, 1'000), client("Bob", 0, 2'000), client("Zed", 0, 3'000)};
  // Set so that the check below shows the replacement starting this amount at 0 again.
  server[0].cashToCollect = 99.0f;
  t.ReplaceClients(server);

  ASSERT_EQ(t.client.size(), 3u);
  EXPECT_EQ(t.client[0].cashToCollect, 0.0f);
  EXPECT_EQ(t.ClientIndex("Lyle"), 0);
  EXPECT_EQ(t.DefaultCash("Bob", 0), 2'000);
  EXPECT_EQ(t.DefaultCash("Margaret", 0), 0);
  // Nothing is merged: Bob's level 1 row went with the old table.
  EXPECT_EQ(t.NextLevel("Bob", 0), nullptr);
  // The reopen delays stay with the row numbers: Lyle now stands at row 0, whose delay is 5 minutes.
  EXPECT_EQ(t.DefaultReopenTime("Lyle", 0), TimeSpan(0, 5, 0));
  EXPECT_EQ(t.DefaultReopenTime("Zed", 0), TimeSpan(0, 30, 0));
}

TEST(ClientTable, ServerListLongerThanTheTableIsCutWithAnError) {
  ClientTable t;
  std::vector<Client> server;
  // Two rows more than the table takes: C0 to C14 stay, C15 and C16 are cut from the end.
  for (int i = 0; i < 17; ++i) server.push_back(client(("C" + std::to_string(i)).c_str(), 0, 100 + i));

  engine::LogCapture log;
  t.ReplaceClients(server);
  ASSERT_EQ(t.client.size(), ClientTable::MaxRows);
  EXPECT_EQ(t.client.back().name, "C14");
  EXPECT_FALSE(t.FindRow("C15", 0));
  EXPECT_EQ(t.DefaultReopenTime("C14", 0), TimeSpan(1, 0, 0));
  // The whole cut gives one error that names the received count, not one error for each dropped
  // row.
  ASSERT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
  EXPECT_TRUE(log.Contains("17"));

  log.Clear();
  // Exactly the maximum is no error. The log was cleared first, so the error from the longer list
  // is not counted here.
  t.ReplaceClients(std::vector<Client>(15, client("X", 0, 1)));
  EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty());
}
