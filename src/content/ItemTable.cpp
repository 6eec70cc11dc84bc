/*
 * Builds the vanity catalogue from prices in code and texts in a YAML file, then answers lookups
 * and value sums over it. Row position ties everything together: an item's row, its text row and
 * the entries of itemsIndexes use the same numbering, with kinds in order and levels rising within
 * each. Load checks the file against that order before the constructor fills the items. Server
 * items later overwrite rows in place.
 */
#include "content/ItemTable.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentFiles.h"
#include "engine/Log.h"
#include "core/ErrorReport.h"

namespace tolvex {

using Enumerators::ItemType;

namespace {

constexpr std::array<ItemType, ItemTable::KindCount> kKinds = {ItemType::SHOES, ItemType::CAR, ItemType::WATCH,
                                                                ItemType::HOUSE, ItemType::GIRLFRIEND};
// The spellings the YAML file must use for each kind, in the order of kKinds.
constexpr std::array<const char*, ItemTable::KindCount> kKindNames = {"SHOES", "CAR", "WATCH", "HOUSE",
                                                                      "GIRLFRIEND"};

// Prices by kind and level. Within a kind they rise strictly: the owned value finds the owned row by its price.
const std::array<std::vector<int32_t>, ItemTable::KindCount>& prices() {
  // Level is the position in a kind's list, and the list lengths set the level counts and first
  // rows used below. A price added or removed also shifts the later rows, so itemsIndexes and the
  // YAML file must change with it.
  static const std::array<std::vector<int32_t>, ItemTable::KindCount> table = {{
      {25, 4'000, 40'000, 50'000, 125'000, 335'000, 550'000, 17'500'000},
      {525, 1'000, 10'000, 40'000, 68'000, 200'000, 400'000},
      {100, 5'000, 50'000, 65'000, 215'000, 285'000, 1'000'000},
      {1'100, 3'000, 30'000, 50'000, 170'000, 225'000, 375'000},
      {250, 2'000, 20'000, 45'000, 125'000, 300'000},
  }};
  return table;
}

// The enum value indexes the kind arrays here and the levels passed to OwnedItemValue, so they
// must list kinds in enum order.
size_t kindNumber(ItemType kind) { return static_cast<size_t>(kind); }

int32_t levelCount(ItemType kind) { return static_cast<int32_t>(prices()[kindNumber(kind)].size()); }

// The kinds' rows stand together in kind order.
int32_t firstTextRow(ItemType kind) {
  int32_t row = 0;
  // For WATCH this adds 8 shoes and 7 cars, so watches start at row 15.
  for (size_t k = 0; k < kindNumber(kind); ++k) row += levelCount(kKinds[k]);
  return row;
}

}  // namespace

ItemTable::ItemTable(std::array<SmallItem, TextRows> smallItem)
    : smallItem(std::move(smallItem)),
      // Passes over the kinds in the order car, girlfriend, house, shoes, watch, one level per pass.
      itemsIndexes{8,  29, 22, 0,  15, 9,  30, 23, 1,  16, 10, 31, 24, 2,  17, 11, 32, 25,
                   3,  18, 12, 33, 26, 4,  19, 13, 34, 27, 5,  20, 14, 28, 6,  21, 7} {
  size_t row = 0;
  for (ItemType kind : kKinds)
    for (int32_t price : prices()[kindNumber(kind)]) {
      // Row 17 minus the watches' first row 15 gives level 2, priced 50,000.
      const int32_t level = static_cast<int32_t>(row) - firstTextRow(kind);
      items[row] = Item(kind, level, static_cast<int32_t>(row), price);
      ++row;
    }
  // The nothing-owned rows come after all real items, so they do not shift the shared row numbers.
  // Each borrows its kind's first text row.
  for (ItemType kind : kKinds) items[row++] = Item(kind, -1, firstTextRow(kind), 0);
}

ItemTable ItemTable::Load(const std::filesystem::path& assetsDir) {
  const auto file = assetsDir / "content" / "vanity_items.yaml";
  const YAML::Node root = ContentFiles::ReadYaml(file);
  const YAML::Node entries = ContentFiles::RequireSequence(root, "items", TextRows, file);
  std::array<SmallItem, TextRows> texts;
  size_t row = 0;
  for (ItemType kind : kKinds)
    for (int32_t level = 0; level < levelCount(kind); ++level, ++row) {
      const YAML::Node entry = entries[row];
      const std::string where = "item " + std::to_string(row);
      const std::string kindName = ContentFiles::RequireText(entry, "kind", where, file);
      const int entryLevel = ContentFiles::RequireInt(entry, "level", where, file);
      // Texts are matched by position alone, so a swapped entry would put the wrong brand on an
      // item. Row 8, for example, must be CAR level 0, since shoes take rows 0 to 7.
      if (kindName != kKindNames[kindNumber(kind)] || entryLevel != level)
        ContentFiles::Fail(file, where + " is " + kindName + " level " + std::to_string(entryLevel) + ", expected " +
                                     kKindNames[kindNumber(kind)] + " level " + std::to_string(level));
      texts[row] = SmallItem(ContentFiles::RequireText(entry, "brand", where, file),
                             ContentFiles::RequireText(entry, "model", where, file),
                             ContentFiles::RequireText(entry, "description", where, file));
    }
  return ItemTable(std::move(texts));
}

Item* ItemTable::ItemOf(ItemType kind, int32_t lvl) {
  return const_cast<Item*>(std::as_const(*this).ItemOf(kind, lvl));
}

// The scan does not stop at a match, so the last of any duplicates is returned. Level -1 finds the
// nothing-owned row.
const Item* ItemTable::ItemOf(ItemType kind, int32_t lvl) const {
  const Item* found = nullptr;
  for (const Item& item : items)
    if (item.itemType == kind && item.itemLvl == lvl) found = &item;
  return found;
}

// Index 0 gives row 8, the first car, and index 3 gives row 0, the first shoes.
const Item* ItemTable::NextItem(int32_t nextItemIndex) const {
  if (nextItemIndex < 0 || static_cast<size_t>(nextItemIndex) >= itemsIndexes.size()) return nullptr;
  const int32_t row = itemsIndexes[static_cast<size_t>(nextItemIndex)];
  return &items[static_cast<size_t>(row)];
}

// Adds up the kind's prices from its first row through the owned one: watch level 2 gives 100 +
// 5,000 + 50,000 = 55,100.
int64_t ItemTable::OwnedValue(ItemType kind, int32_t ownedLevel) const {
  const Item* owned = ItemOf(kind, ownedLevel);
  // The nothing-owned row's price of 0 matches no real item, so summing up to it would count every level.
  if (!owned || owned->itemLvl < 0) return 0;
  int64_t sum = 0;
  for (const Item& item : items) {
    if (item.itemType != kind) continue;
    sum += item.price;
    // The stop is by price, so rows must stand in level order and no lower level may share the
    // owned price.
    if (item.price == owned->price) break;
  }
  return sum;
}

// Shoes at level 1 and a car at level 0, with -1 for the rest, give 4,025 + 525 = 4,550.
int64_t ItemTable::OwnedItemValue(const std::array<int32_t, KindCount>& levels) const {
  int64_t sum = 0;
  for (ItemType kind : kKinds) sum += OwnedValue(kind, levels[kindNumber(kind)]);
  return sum;
}

// A shorter list changes only the leading rows and leaves the others as they were, unlike
// ClientTable's full replacement. Item pointers stay valid but may then show other values.
void ItemTable::OverwriteItems(const std::vector<Item>& serverItems) {
  if (serverItems.size() > ItemRows)
    ReportError("Item table: the server sent " + std::to_string(serverItems.size()) + " items; only the first " +
                       std::to_string(ItemRows) + " were taken");
  const size_t written = std::min(serverItems.size(), ItemRows);
  // CopyOf carries no pictures, so an overwritten row loses its sprites until they are attached
  // again.
  for (size_t row = 0; row < written; ++row) items[row] = Item::CopyOf(serverItems[row]);
}

}  // namespace tolvex
