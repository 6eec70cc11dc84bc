#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "content/Item.h"
#include "content/SmallItem.h"
#include "core/Enumerators.h"

namespace tolvex {

// The vanity item catalogue: the texts of every item, the items with kind, level and price, and the one buying
// order across the kinds. The item rows are start and offline values: the server's player data block overwrites
// them from the first row upward.
class ItemTable {
 public:
  static constexpr size_t TextRows = 35;
  // The 35 items, then one row per kind that stands for owning nothing of it.
  static constexpr size_t ItemRows = 40;
  static constexpr size_t KindCount = 5;

  // Builds the rows; `smallItem` holds the texts in catalogue order.
  explicit ItemTable(std::array<SmallItem, TextRows> smallItem);
  // Reads the texts from content/vanity_items.yaml under the assets folder.
  static ItemTable Load(const std::filesystem::path& assetsDir = TOLVEX_ASSETS_DIR);

  // The last row of this kind and level; level -1 finds the kind's nothing-owned row.
  Item* ItemOf(Enumerators::ItemType kind, int32_t lvl);
  const Item* ItemOf(Enumerators::ItemType kind, int32_t lvl) const;
  // The item bought at this buying step; none once every step is taken.
  const Item* NextItem(int32_t nextItemIndex) const;
  // The sum of the kind's prices in row order up to and including the owned item. Owning nothing of a kind
  // (level -1) or a level without a row counts 0.
  int64_t OwnedValue(Enumerators::ItemType kind, int32_t ownedLevel) const;
  // The owned value over all five kinds, levels by ItemType number: the value that opens clients.
  int64_t OwnedItemValue(const std::array<int32_t, KindCount>& levels) const;

  // Copies the server's items over the rows from row 0 upward (numbers only, pictures dropped); the rows past the
  // server's count keep theirs. Items past the table's last row are refused with a logged error.
  void OverwriteItems(const std::vector<Item>& serverItems);

  std::array<SmallItem, TextRows> smallItem;
  std::array<Item, ItemRows> items;
  std::array<int32_t, TextRows> itemsIndexes;

  int32_t maxShoesLevel = 7;
  int32_t maxGirlfriendLevel = 5;
  int32_t maxCarLevel = 6;
  int32_t maxHouseLevel = 6;
  int32_t maxWatchLevel = 6;
};

}  // namespace tolvex
