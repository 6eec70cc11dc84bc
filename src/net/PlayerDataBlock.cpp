/*
 * Turns a run of text fields into a typed block, writes a block back to texts, and installs one
 * into the game's services. Read parses the elements in order and throws at the first that is
 * absent or unreadable, so a caller never gets half a block. Apply then hands the parts to the
 * player, timer, content, real-stock and data services. Read, Texts and the name table must keep
 * the same element order.
 */
#include "net/PlayerDataBlock.h"

#include <stdexcept>

#include "content/ContentTables.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/ITimerManager.h"
#include "core/MM.h"
#include "player/IRealTimeStockManager.h"
#include "player/Parser.h"

namespace tolvex {

namespace {

// Indexed by element number, hence the blank slot 0 and 12 entries for 11 elements. The names
// serve the error messages.
constexpr const char* kElementNames[PlayerDataBlock::ElementCount + 1] = {
    "",           "server time", "player", "clients",   "items", "tournament", "rank",
    "my-stocks rank", "real stocks", "title holders", "market hours", "holidays"};

template <class T>
T element(const std::vector<std::string>& fields, std::size_t first, std::size_t index) {
  // With first = 2, element 3 is fields[5]; a list of 5 fields ends at index 4, so "clients" is
  // reported as missing.
  const std::size_t at = first + index;
  if (at >= fields.size())
    throw std::invalid_argument(std::string("the player data block ends before its ") + kElementNames[index]);
  // A parser's std::exception is rethrown as invalid_argument, so both failures reach the caller
  // as one type.
  try {
    return Parser::DeParse<T>(fields[at]);
  } catch (const std::exception& e) {
    throw std::invalid_argument(std::string("the player data block's ") + kElementNames[index] +
                                " does not read: " + e.what());
  }
}

}  // namespace

PlayerDataBlock PlayerDataBlock::Read(const std::vector<std::string>& fields, std::size_t first) {
  PlayerDataBlock block;
  block.serverTime = element<engine::DateTime>(fields, first, 1);
  block.player = std::make_shared<Player>(element<Player>(fields, first, 2));
  block.clients = element<std::vector<Client>>(fields, first, 3);
  block.items = element<std::vector<Item>>(fields, first, 4);
  block.tournament = std::make_shared<tolvex::Tournament>(element<tolvex::Tournament>(fields, first, 5));
  block.rank = element<int32_t>(fields, first, 6);
  block.myStocksRank = element<int32_t>(fields, first, 7);
  block.realTimeStocks = element<std::vector<RealTimeStock>>(fields, first, 8);
  block.titleHolders = element<std::vector<IFCTitleHolders>>(fields, first, 9);
  block.uts = element<engine::TimeSpan>(fields, first, 10);
  block.holidays = element<std::vector<engine::DateTime>>(fields, first, 11);
  return block;
}

std::vector<std::string> PlayerDataBlock::Texts() const {
  // Server time is at index 0 here, while Read looks for it at first + 1. To read these texts back
  // with first = 0, put one field in front.
  return {Parser::Parse(serverTime),
          Parser::Parse(player ? *player : Player()),
          Parser::Parse(clients),
          Parser::Parse(items),
          Parser::Parse(tournament ? *tournament : tolvex::Tournament()),
          Parser::Parse(rank),
          Parser::Parse(myStocksRank),
          Parser::Parse(realTimeStocks),
          Parser::Parse(titleHolders),
          Parser::Parse(uts),
          Parser::Parse(holidays)};
}

// Needs a non-null player, as Read provides, because its name and id are dereferenced below.
void PlayerDataBlock::Apply() const {
  IPlayerManager& players = MM::PlayerManager();
  ITimerManager& timers = MM::TimerManager();
  // Kept because the clock moves before SetPlayer, the one step whose failure is rolled back.
  const engine::DateTime before = timers.ServerTime();
  timers.ServerTime(serverTime);
  try {
    players.SetPlayer(player);
  } catch (...) {
    // The player service refused the record whole; the block changes nothing.
    timers.ServerTime(before);
    throw;
  }
  players.SetPlayerName(true, player->name.value_or(""));
  ContentTables& tables = ContentTables::Shared();
  tables.clientTable.ReplaceClients(clients);
  tables.itemTable.OverwriteItems(items);
  players.SetTournament(tournament);
  players.SetPlayerRank(rank);
  players.SetMyStocksRank(myStocksRank);
  IRealTimeStockManager& realStocks = MM::RealTimeStockManager();
  realStocks.realTimeStocks(realTimeStocks);
  realStocks.titleHolders(titleHolders);
  realStocks.Uts(uts);
  realStocks.Holidays(holidays);
  IDataManager& data = MM::DataManager();
  // A player without an id is stored as empty text.
  data.SetStorageUniqID(player->uniqID.value_or(""));
  data.NeedSaving(true);
}

}  // namespace tolvex
