#pragma once

#include <cstdint>
#include <string>

#include "core/Enumerators.h"

namespace tolvex {

class Item;
class SmallItem;

// The item lookups of the vanity popups.
namespace VanityItems {

// The catalogue item of a kind at a level with its pictures attached when the sprite lookup runs; null past the
// kind's last item or without a row.
Item* ItemAt(Enumerators::ItemType kind, int32_t level);
// The item `above` levels over the player's own level of the kind; null without a player.
Item* ItemAbove(Enumerators::ItemType kind, int32_t above);
// The brand, model and description row of an item; null for a row outside the texts.
const SmallItem* TextsOf(const Item& item);
std::string KindName(Enumerators::ItemType kind);
// Whether the home page is in the current interface set; the popups fill only then.
bool HomePageShown();

}  // namespace VanityItems

}  // namespace tolvex
