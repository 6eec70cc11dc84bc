/*
 * Builds client records and answers questions about them from the client table. Each table lookup
 * comes in two forms: the short one passes the shared table to the one that takes a table, so the
 * rules live in one place. A level-up produces a new record from the next row and leaves the old
 * client unchanged.
 */
#include "content/Client.h"

#include <utility>

#include "content/ClientTable.h"
#include "content/ContentTables.h"

namespace tolvex {

namespace {
// The first call may load all content tables, and so can throw ContentError.
const ClientTable& sharedTable() { return ContentTables::Shared().clientTable; }
}  // namespace

// It must not touch the shared table: ClientTable's constructor builds its rows here while
// Shared() may still be initialising, and re-entering that initialisation is undefined.
Client::Client(std::string name, int32_t lvl, int64_t tolvexCashToUnlock, int64_t clientCash,
               int32_t cashPerHourToCollect, int32_t cashToGetBonus)
    : name(std::move(name)),
      lvl(lvl),
      tolvexCashToUnlock(tolvexCashToUnlock),
      clientCash(clientCash),
      cashPerHourToCollect(cashPerHourToCollect),
      maxCashBonusInDay(cashToGetBonus) {}

// The period length is read from the shared table, so unlike the plain row constructor this one
// needs the content tables to load. timeChecked stays false.
Client::Client(std::string name, int32_t lvl, int64_t tolvexCashToUnlock, int64_t clientCash,
               int32_t cashPerHourToCollect, int32_t cashToGetBonus, engine::DateTime now)
    : Client(std::move(name), lvl, tolvexCashToUnlock, clientCash, cashPerHourToCollect, cashToGetBonus) {
  setToDefaultCashTime = now + sharedTable().cashBonusTime;
  lastSetCash = now;
  bonusMessageTime = now;
  redMessageTime = now;
  reopenTime = now;
}

Client Client::CopyOf(const Client& client) {
  Client copy = client;
  copy.cashToCollect = 0.0f;
  return copy;
}

std::optional<Client> Client::NextLevelOf(const Client& client, bool isNeedClose) {
  return NextLevelOf(client, isNeedClose, sharedTable());
}

// In the built-in rows, Bob at level 0 moves to level 1 with 10,000 cash: `isNeedClose` true gives
// OPENED at rate 0, false gives CLOSED at rate 400. Transactions are not carried over, so the new
// level starts with an empty list.
std::optional<Client> Client::NextLevelOf(const Client& client, bool isNeedClose, const ClientTable& table) {
  Client next;
  next.name = client.name;
  next.lvl = client.lvl + 1;
  bool found = false;
  // Every matching row is applied in turn, so with duplicate rows the last one holds.
  for (const Client& row : table.client) {
    if (row.name != next.name || row.lvl != next.lvl) continue;
    found = true;
    next.tolvexCashToUnlock = row.tolvexCashToUnlock;
    next.clientCash = row.clientCash;
    next.status = isNeedClose ? Enumerators::ClientStatus::OPENED : Enumerators::ClientStatus::CLOSED;
    next.cashPerHourToCollect = isNeedClose ? 0 : row.cashPerHourToCollect;
    next.mod = Enumerators::ClientMod::NORMAL;
    next.maxCashBonusInDay = row.maxCashBonusInDay;
    next.reopenTime = client.reopenTime;
    next.bonusMessageTime = client.bonusMessageTime;
    next.redMessageTime = client.redMessageTime;
    next.setToDefaultCashTime = client.setToDefaultCashTime;
    next.lastSetCash = client.lastSetCash;
    next.bonusLvl = client.bonusLvl;
    next.timeChecked = false;
    next.isReadRedMessage = false;
  }
  // Without a row the new level would have no cash, and the rules divide by a client's default cash.
  if (!found) return std::nullopt;
  return next;
}

// DefaultCash takes the first matching row, while NextLevelOf keeps the last; they differ only
// when the table holds duplicates.
int64_t Client::GetDefCash() const { return GetDefCash(sharedTable()); }
int64_t Client::GetDefCash(const ClientTable& table) const { return table.DefaultCash(name, lvl); }

int32_t Client::GetPerHourToCollectCash() const { return GetPerHourToCollectCash(sharedTable()); }
int32_t Client::GetPerHourToCollectCash(const ClientTable& table) const {
  return table.CashPerHourToCollect(name, lvl);
}

engine::TimeSpan Client::GetDefReopenTime() const { return GetDefReopenTime(sharedTable()); }
engine::TimeSpan Client::GetDefReopenTime(const ClientTable& table) const { return table.DefaultReopenTime(name, lvl); }

int32_t Client::GetMultiplier() const { return bonusLvl != 0 ? 10 : 3; }

// Only names are compared, so the level does not matter. In a list of Bob, Margaret and Dave, Dave
// gives 2, and an absent Lyle gives 0 just as Bob does.
int32_t Client::Index(const std::vector<Client>& clients) const {
  for (size_t i = 0; i < clients.size(); ++i)
    if (clients[i].name == name) return static_cast<int32_t>(i);
  return 0;
}

}  // namespace tolvex
