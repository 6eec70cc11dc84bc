/*
 * Decides whether a vanity item may go up a level by comparing the player's other four kinds with
 * levels derived from the item's own. RequirementsMet takes the four from RequiredLevels and tests
 * them with IsMet. Nothing is stored, so an answer holds only for the player and table passed in.
 */
#include "player/VanityUpgrade.h"

#include "player/Player.h"

namespace tolvex {

namespace VanityUpgrade {

using Enumerators::ItemType;

int32_t LevelOf(const Player& player, ItemType kind) {
  switch (kind) {
    case ItemType::SHOES: return player.ShoesLevel;
    case ItemType::CAR: return player.CarLevel;
    case ItemType::WATCH: return player.WatchLevel;
    case ItemType::HOUSE: return player.HouseLevel;
    case ItemType::GIRLFRIEND: return player.GirlfriendLevel;
  }
  // Reached only by a value outside the five kinds, which counts as level 0.
  return 0;
}

int32_t MaxLevelOf(const ItemTable& items, ItemType kind) {
  switch (kind) {
    case ItemType::SHOES: return items.maxShoesLevel;
    case ItemType::CAR: return items.maxCarLevel;
    case ItemType::WATCH: return items.maxWatchLevel;
    case ItemType::HOUSE: return items.maxHouseLevel;
    case ItemType::GIRLFRIEND: return items.maxGirlfriendLevel;
  }
  return 0;
}

std::array<Requirement, 4> RequiredLevels(const Player& player, ItemType upgraded, const ItemTable& items) {
  const int32_t l = LevelOf(player, upgraded);
  // The kinds raised before `upgraded` in a cycle must be one level ahead of it; the later ones level with it.
  const auto at = [&](ItemType kind, int32_t ahead) {
    const int32_t own = LevelOf(player, kind);
    return Requirement{kind, own == MaxLevelOf(items, kind) ? own : l + ahead};
  };
  using enum ItemType;
  switch (upgraded) {
    case CAR: return {at(GIRLFRIEND, 0), at(SHOES, 0), at(HOUSE, 0), at(WATCH, 0)};
    case GIRLFRIEND: return {at(SHOES, 0), at(CAR, 1), at(HOUSE, 0), at(WATCH, 0)};
    // With the house at 3, the girlfriend and the car must have reached 4, but the shoes and the
    // watch only 3, unless one is at its maximum.
    case HOUSE: return {at(GIRLFRIEND, 1), at(CAR, 1), at(SHOES, 0), at(WATCH, 0)};
    case SHOES: return {at(GIRLFRIEND, 1), at(CAR, 1), at(HOUSE, 1), at(WATCH, 0)};
    case WATCH: return {at(GIRLFRIEND, 1), at(CAR, 1), at(HOUSE, 1), at(SHOES, 1)};
  }
  // An unknown kind gets four default requirements, shoes at level 0.
  return {};
}

bool IsMet(const Player& player, const Requirement& requirement) {
  return LevelOf(player, requirement.kind) >= requirement.level;
}

bool RequirementsMet(const Player& player, ItemType kind, const ItemTable& items) {
  for (const Requirement& requirement : RequiredLevels(player, kind, items))
    if (!IsMet(player, requirement)) return false;
  return true;
}

}  // namespace VanityUpgrade

}  // namespace tolvex
