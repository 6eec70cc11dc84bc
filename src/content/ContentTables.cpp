/*
 * Builds the tables together, the clients from code and the rest from files. If the first Shared
 * call throws, the next one loads again.
 */
#include "content/ContentTables.h"

namespace tolvex {

ContentTables ContentTables::Load(const std::filesystem::path& assetsDir) {
  return ContentTables{ClientTable(), ItemTable::Load(assetsDir), MarketTables::Load(assetsDir),
                       PlayerDefaults::Load(assetsDir)};
}

ContentTables& ContentTables::Shared() {
  static ContentTables tables = Load();
  return tables;
}

}  // namespace tolvex
