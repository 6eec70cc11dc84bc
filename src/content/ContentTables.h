#pragma once

#include <filesystem>

#include "content/ClientTable.h"
#include "content/ItemTable.h"
#include "content/MarketTables.h"
#include "content/PlayerDefaults.h"

namespace tolvex {

// All the game's content and balance tables, loaded together.
class ContentTables {
 public:
  // Reads every text file under the assets folder; ContentError when one is missing or malformed.
  static ContentTables Load(const std::filesystem::path& assetsDir = TOLVEX_ASSETS_DIR);
  // The game's one set of tables, loaded from the default assets folder on first use.
  static ContentTables& Shared();

  ClientTable clientTable;
  ItemTable itemTable;
  MarketTables marketTables;
  PlayerDefaults playerDefaults;
};

}  // namespace tolvex
