/*
 * Finds catalogue items and their texts for the vanity popups. Item lookups go through the scene's
 * sprite container when there is one and otherwise straight to the shared content table, so
 * callers get an item either way.
 */
#include "competitions/VanityItems.h"

#include <memory>

#include "content/ContentTables.h"
#include "content/Item.h"
#include "content/SpriteContainer.h"
#include "core/EnumNames.h"
#include "core/IPlayerManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/Main.h"
#include "player/Player.h"
#include "player/VanityUpgrade.h"

namespace tolvex {

namespace VanityItems {

Item* ItemAt(Enumerators::ItemType kind, int32_t level) {
  const Main* main = Main::Instance();
  if (SpriteContainer* sprites = main != nullptr ? main->spritesContainer.Get() : nullptr)
    return sprites->GetItem(kind, level);
  return ContentTables::Shared().itemTable.ItemOf(kind, level);
}

// With an own level of 2, `above` 1 looks up level 3; the sum is not clamped, so callers must
// expect null.
Item* ItemAbove(Enumerators::ItemType kind, int32_t above) {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player == nullptr) return nullptr;
  return ItemAt(kind, VanityUpgrade::LevelOf(*player, kind) + above);
}

// The row number can come from a server item through OverwriteItems, so it is checked at both ends
// before it indexes the texts.
const SmallItem* TextsOf(const Item& item) {
  const auto& texts = ContentTables::Shared().itemTable.smallItem;
  if (item.n < 0 || static_cast<std::size_t>(item.n) >= texts.size()) return nullptr;
  return &texts[static_cast<std::size_t>(item.n)];
}

// A kind without an enum name gives an empty string.
std::string KindName(Enumerators::ItemType kind) { return std::string(EnumName(kind).value_or("")); }

bool HomePageShown() { return MM::UIManager().GetElement(Enumerators::UIElementEnum::PAGE_MAIN_MENU) != nullptr; }

}  // namespace VanityItems

}  // namespace tolvex
