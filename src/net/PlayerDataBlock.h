#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/Client.h"
#include "content/Item.h"
#include "engine/DateTime.h"
#include "engine/TimeSpan.h"
#include "player/IFCTitleHolders.h"
#include "player/Player.h"
#include "player/RealTimeStock.h"
#include "player/Tournament.h"

namespace tolvex {

// The player data block several server answers carry: the whole player record, the client and item tables, the
// tournament, the ranks and the real-stock data. It is read whole before anything is installed, so a block cut
// short or with one element that does not read leaves the game as it was.
struct PlayerDataBlock {
  // The elements after the answer's own field 0.
  static constexpr std::size_t ElementCount = 11;

  engine::DateTime serverTime;
  std::shared_ptr<Player> player;
  std::vector<Client> clients;
  std::vector<Item> items;
  std::shared_ptr<tolvex::Tournament> tournament;
  int32_t rank = 0;
  int32_t myStocksRank = 0;
  std::vector<RealTimeStock> realTimeStocks;
  std::vector<IFCTitleHolders> titleHolders;
  engine::TimeSpan uts;
  std::vector<engine::DateTime> holidays;

  // The block whose element 0 is `fields[first]`; throws std::invalid_argument naming the element that is missing
  // or does not read.
  static PlayerDataBlock Read(const std::vector<std::string>& fields, std::size_t first);
  // The texts of elements 1 to 11, as the server writes them.
  std::vector<std::string> Texts() const;
  // Installs the elements in their order, then stores the player's id in the local save and asks for a save.
  void Apply() const;
};

}  // namespace tolvex
