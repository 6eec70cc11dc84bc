#pragma once

#include <array>
#include <cstdint>

#include "content/ItemTable.h"
#include "core/Enumerators.h"

namespace tolvex {

class Player;

// The one rule of raising vanity items: in every cycle the car first, then the girlfriend, the house, the shoes
// and the watch. The home slots' arrows and the next-item offer both ask it.
namespace VanityUpgrade {

// A kind that must have reached a level before another kind is raised.
struct Requirement {
  Enumerators::ItemType kind = Enumerators::ItemType::SHOES;
  int32_t level = 0;
};

int32_t LevelOf(const Player& player, Enumerators::ItemType kind);
int32_t MaxLevelOf(const ItemTable& items, Enumerators::ItemType kind);
// The four other kinds, in the order the offer shows them, each with the level it must have reached before
// `upgraded` goes up one level. A kind at its maximum is required only at its own level, so it never blocks.
std::array<Requirement, 4> RequiredLevels(const Player& player, Enumerators::ItemType upgraded,
                                          const ItemTable& items);
// A requirement counts as met when the player's level of its kind is at or above it.
bool IsMet(const Player& player, const Requirement& requirement);
// True when every requirement of raising `kind` is met (cash and the kind's own maximum aside).
bool RequirementsMet(const Player& player, Enumerators::ItemType kind, const ItemTable& items);

}  // namespace VanityUpgrade

}  // namespace tolvex
