/*
 * Pins the item catalogue: 35 rows with texts, grouped by kind with rising levels, followed by
 * five rows that stand for owning nothing of a kind. Lookups by kind and level, the buying order
 * and the value of owned items all read these rows, so a changed row shows in each of them. Server
 * rows replace the catalogue in place from row 0, after which the same lookups must follow the new
 * data. Every fixture test loads its own table and may alter it freely.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Utf8.h"
#include "content/ItemTable.h"
#include "engine/Log.h"

using tolvex::Item;
using tolvex::ItemTable;
using tolvex::Enumerators::ItemType;
using tolvex::testing::CodePoints;
using tolvex::testing::Utf16Length;

namespace {

// The order of kinds is shared by the three arrays after it, by the no-item rows at 35 to 39 and
// by the argument of OwnedItemValue.
constexpr ItemType kKinds[] = {ItemType::SHOES, ItemType::CAR, ItemType::WATCH, ItemType::HOUSE,
                               ItemType::GIRLFRIEND};
// Each start is the sum of the level counts before it: 8 shoes put the first car at 8, 7 cars put
// the first watch at 15, and so on up to 29 + 6 = 35 rows.
constexpr int32_t kFirstRow[] = {0, 8, 15, 22, 29};
constexpr int32_t kLevels[] = {8, 7, 7, 7, 6};
const std::vector<int32_t> kPrices[] = {
    {25, 4'000, 40'000, 50'000, 125'000, 335'000, 550'000, 17'500'000},
    {525, 1'000, 10'000, 40'000, 68'000, 200'000, 400'000},
    {100, 5'000, 50'000, 65'000, 215'000, 285'000, 1'000'000},
    {1'100, 3'000, 30'000, 50'000, 170'000, 225'000, 375'000},
    {250, 2'000, 20'000, 45'000, 125'000, 300'000},
};

class ItemTableTest : public ::testing::Test {
 protected:
  ItemTable table = ItemTable::Load();
};

// A picture reference that owns something without pointing anywhere: enough to see whether a row keeps it.
std::shared_ptr<engine::Sprite> somePicture() { return {std::make_shared<int>(0), nullptr}; }

}  // namespace

TEST_F(ItemTableTest, RowsKindsLevelsAndPrices) {
  ASSERT_EQ(table.smallItem.size(), 35u);
  ASSERT_EQ(table.items.size(), 40u);
  for (size_t k = 0; k < 5; ++k) {
    for (int32_t level = 0; level < kLevels[k]; ++level) {
      const Item& item = table.items[static_cast<size_t>(kFirstRow[k] + level)];
      EXPECT_EQ(item.itemType, kKinds[k]);
      EXPECT_EQ(item.itemLvl, level);
      // For a real item, n is its own row number and so also the index of its texts in smallItem.
      EXPECT_EQ(item.n, kFirstRow[k] + level);
      EXPECT_EQ(item.price, kPrices[k][static_cast<size_t>(level)]);
      EXPECT_FALSE(item.sprite);
      EXPECT_FALSE(item.HomeSprite);
    }
    const Item& none = table.items[35 + k];
    EXPECT_EQ(none.itemType, kKinds[k]);
    EXPECT_EQ(none.itemLvl, -1);
    // A no-item row has no texts of its own; n points at the kind's level 0 row. For HOUSE, row 38
    // therefore shows the texts of row 22.
    EXPECT_EQ(none.n, kFirstRow[k]);
    EXPECT_EQ(none.price, 0);
  }
}

TEST_F(ItemTableTest, BuyingOrderAndTopLevels) {
  // Position is the buying step, value the row in items. Step 5 holds 9, which is 8 + 1, so a car
  // of level 1. Each of the 35 catalogue rows occurs once and no no-item row does.
  const std::array<int32_t, 35> order = {8,  29, 22, 0,  15, 9,  30, 23, 1,  16, 10, 31, 24, 2,  17, 11, 32, 25,
                                         3,  18, 12, 33, 26, 4,  19, 13, 34, 27, 5,  20, 14, 28, 6,  21, 7};
  EXPECT_EQ(table.itemsIndexes, order);
  // The first five steps cover level 0 of the five kinds, which is why a player who owns all of
  // those continues at step 5.
  for (int32_t step = 0; step < 5; ++step) EXPECT_EQ(table.NextItem(step)->itemLvl, 0);

  EXPECT_EQ(table.maxShoesLevel, 7);
  EXPECT_EQ(table.maxCarLevel, 6);
  EXPECT_EQ(table.maxWatchLevel, 6);
  EXPECT_EQ(table.maxHouseLevel, 6);
  EXPECT_EQ(table.maxGirlfriendLevel, 5);
  EXPECT_NE(table.ItemOf(ItemType::GIRLFRIEND, 5), nullptr);
  EXPECT_EQ(table.ItemOf(ItemType::GIRLFRIEND, 6), nullptr);
  EXPECT_EQ(table.ItemOf(ItemType::SHOES, 8), nullptr);
}

TEST_F(ItemTableTest, NextItemToBuy) {
  // An offline player starts at step 5 with every kind at level 0.
  const Item* first = table.NextItem(5);
  ASSERT_NE(first, nullptr);
  // The pointer must lead into the table itself, not to a copy, since callers see later changes of
  // the row through it.
  EXPECT_EQ(first, &table.items[9]);
  EXPECT_EQ(first->itemType, ItemType::CAR);
  EXPECT_EQ(first->itemLvl, 1);
  EXPECT_EQ(first->price, 1'000);

  const Item* last = table.NextItem(34);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->itemType, ItemType::SHOES);
  EXPECT_EQ(last->itemLvl, 7);
  EXPECT_EQ(last->price, 17'500'000);

  // Steps run from 0 to 34. One past either end gives null instead of reading outside the array.
  EXPECT_EQ(table.NextItem(35), nullptr);
  EXPECT_EQ(table.NextItem(-1), nullptr);
}

TEST_F(ItemTableTest, ItemOfKindAndLevel) {
  const Item* none = table.ItemOf(ItemType::HOUSE, -1);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none, &table.items[38]);
  EXPECT_EQ(table.smallItem[static_cast<size_t>(none->n)].model, table.smallItem[22].model);
  EXPECT_EQ(none->price, 0);

  // The last matching row wins.
  table.items[39] = Item(ItemType::WATCH, 2, 17, 1);
  EXPECT_EQ(table.ItemOf(ItemType::WATCH, 2), &table.items[39]);
}

TEST_F(ItemTableTest, OwnedValue) {
  // The value adds up the prices from level 0 to the owned level: 100 + 5'000 + 50'000 = 55'100.
  EXPECT_EQ(table.OwnedValue(ItemType::WATCH, 2), 55'100);
  EXPECT_EQ(table.OwnedValue(ItemType::WATCH, 0), 100);
  EXPECT_EQ(table.OwnedValue(ItemType::SHOES, 7), 18'604'025);
  EXPECT_EQ(table.OwnedValue(ItemType::GIRLFRIEND, 5), 492'250);
  // Owning nothing of a kind, or a level the table lacks, is worth nothing.
  EXPECT_EQ(table.OwnedValue(ItemType::HOUSE, -1), 0);
  // The top house level is 6. Asking for 7 gives 0, not the sum of the seven levels that do exist.
  EXPECT_EQ(table.OwnedValue(ItemType::HOUSE, 7), 0);

  EXPECT_EQ(table.OwnedItemValue({0, 0, 0, 0, 0}), 25 + 525 + 100 + 1'100 + 250);
  // Levels come in the order shoes, car, watch, house, girlfriend. Car level 1 is worth 525 +
  // 1'000, watch level 2 55'100 and girlfriend level 0 250; the two kinds at -1 add nothing.
  EXPECT_EQ(table.OwnedItemValue({-1, 1, 2, -1, 0}), 1'525 + 55'100 + 250);
}

TEST_F(ItemTableTest, ServerItemsOverwriteFromRowZeroUpward) {
  // One picture goes on a row the server will replace and one on a no-item row it will not reach,
  // so the two outcomes can be compared.
  table.items[0].sprite = somePicture();
  table.items[36].sprite = somePicture();
  std::vector<Item> server;
  for (int32_t i = 0; i < 35; ++i) {
    Item item(ItemType::CAR, i, i, 10 * (i + 1));
    item.HomeSprite = somePicture();
    server.push_back(item);
  }
  table.OverwriteItems(server);

  EXPECT_EQ(table.items[0].itemType, ItemType::CAR);
  EXPECT_EQ(table.items[34].price, 350);
  // Copies carry the numbers only: the row's old pictures and the server's are gone.
  EXPECT_EQ(table.items[0].sprite.use_count(), 0);
  EXPECT_EQ(table.items[0].HomeSprite.use_count(), 0);
  // Rows past the server's count keep their no-item rows, pictures included.
  for (size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(table.items[35 + k].itemType, kKinds[k]);
    EXPECT_EQ(table.items[35 + k].itemLvl, -1);
  }
  EXPECT_GT(table.items[36].sprite.use_count(), 0);
  // Lookups and the next item read the server's rows.
  EXPECT_EQ(table.NextItem(5), &table.items[9]);
  EXPECT_EQ(table.NextItem(5)->price, 100);
  EXPECT_EQ(table.OwnedValue(ItemType::CAR, 2), 10 + 20 + 30);
}

TEST_F(ItemTableTest, ServerItemsPastTheLastRowAreRefusedWithAnError) {
  std::vector<Item> server;
  // 42 rows are two more than the table holds. The first 40 are still taken over, so row 39 ends
  // with price 40, and the surplus is logged once with the offered count.
  for (int32_t i = 0; i < 42; ++i) server.emplace_back(ItemType::WATCH, i, 0, i + 1);
  engine::LogCapture log;
  table.OverwriteItems(server);
  EXPECT_EQ(table.items[39].price, 40);
  EXPECT_EQ(table.items[39].itemLvl, 39);
  ASSERT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
  EXPECT_TRUE(log.Contains("42"));

  log.Clear();
  // Exactly 40 rows fill the table to its end and must not be logged, which fixes the limit
  // between 40 and 41.
  table.OverwriteItems(std::vector<Item>(40, Item(ItemType::CAR, 0, 8, 1)));
  EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty());
}

TEST(ItemRecord, ExplicitCopyCarriesTheFourNumbersOnly) {
  Item item(ItemType::HOUSE, 3, 25, 50'000);
  item.sprite = somePicture();
  item.HomeSprite = somePicture();
  const Item copy = Item::CopyOf(item);
  EXPECT_EQ(copy.itemType, ItemType::HOUSE);
  EXPECT_EQ(copy.itemLvl, 3);
  EXPECT_EQ(copy.n, 25);
  EXPECT_EQ(copy.price, 50'000);
  EXPECT_EQ(copy.sprite.use_count(), 0);
  EXPECT_EQ(copy.HomeSprite.use_count(), 0);
}

TEST_F(ItemTableTest, ItemTextsHaveTheirForms) {
  // Collected over all rows, since a single description need not contain a typographic quote but
  // at least one of them must.
  bool typographicQuotes = false;
  for (size_t row = 0; row < 35; ++row) {
    const auto& t = table.smallItem[row];
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_GE(t.brand.size(), 3u);
    EXPECT_LE(t.brand.size(), 19u);
    // Only ASCII letters are looked at, so the bytes of an accented letter neither break the rule
    // nor satisfy it.
    EXPECT_TRUE(std::none_of(t.brand.begin(), t.brand.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
    EXPECT_TRUE(std::any_of(t.brand.begin(), t.brand.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
    // Lengths of models and descriptions count UTF-16 units, not UTF-8 bytes. A character above
    // U+FFFF counts as two.
    EXPECT_GE(Utf16Length(t.model), 3u);
    EXPECT_LE(Utf16Length(t.model), 27u);

    const std::string& d = t.description;
    EXPECT_GE(Utf16Length(d), 130u);
    EXPECT_LE(Utf16Length(d), 1703u);
    // Guards the subtractions that follow: size() is unsigned, and on a shorter text size() - 3
    // would wrap around to a huge index.
    ASSERT_GE(d.size(), 3u);
    EXPECT_EQ(d.substr(d.size() - 2), "\n\n");
    // Together with the check before it, this demands exactly two line breaks at the end, not
    // three or more.
    EXPECT_NE(d[d.size() - 3], '\n');
    EXPECT_NE(d.substr(0, d.size() - 2).find('\n'), std::string::npos) << "no line break inside";
    EXPECT_TRUE(std::any_of(d.begin(), d.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
    EXPECT_TRUE(std::any_of(d.begin(), d.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
    EXPECT_EQ(d.find_first_of("\"'"), std::string::npos) << "straight quote in the copy";
    for (char32_t cp : CodePoints(d)) typographicQuotes |= cp == U'\u2019' || cp == U'\u201C' || cp == U'\u201D';
  }
  EXPECT_TRUE(typographicQuotes);

  // Two house rows share an address; two watch models spell their umlauts with a combining diaeresis.
  EXPECT_EQ(table.smallItem[23].model, table.smallItem[24].model);
  for (size_t row : {19u, 20u}) {
    const std::u32string model = CodePoints(table.smallItem[row].model);
    const auto mark = model.find(U'\u0308');
    ASSERT_NE(mark, std::u32string::npos) << row;
    // The mark applies to the character before it, so it cannot come first.
    EXPECT_GT(mark, 0u);
    // Ready-made accented letters must be absent, or normalising the text in an editor would go
    // unnoticed.
    EXPECT_TRUE(std::none_of(model.begin(), model.end(), [](char32_t c) { return c >= 0xC0 && c <= 0x24F; }));
  }
  const auto girlfriendModels = std::count_if(table.smallItem.begin() + 29, table.smallItem.end(),
                                              [](const auto& t) { return t.model.front() == '(' && t.model.back() == ')'; });
  EXPECT_EQ(girlfriendModels, 1);
}
