#pragma once

#include <cstdint>
#include <tuple>

#include "engine/DateTime.h"
#include "core/RandomDraw.h"
#include "core/RecordFields.h"

namespace tolvex {

class Player;

// One news item of the simulated market: good news raises its stock, bad news lowers it. The player's list holds
// the items oldest first; the last one is pending until its appear time.
class New {
 public:
  New() = default;

  // A news item for a random stock of the player: good or bad at random, but always good for a stock at or near
  // its lower price limit and always bad near its upper one, with a random headline of its kind. The first item is
  // due one news cooldown after `now` (the game clock's time); any other one cooldown after the player's last item.
  // Draws the stock, then the kind, then the headline. Throws std::out_of_range when the player has no stock (and,
  // for a later item, no item to follow).
  static New GenerateNewNews(const Player& player, bool isFirst, engine::DateTime now, const RandomDraw& random);

  // The stock number, an index into the player's stocks.
  int32_t stockID = 0;
  bool isGood = false;
  // The headline and story pair within the good or the bad texts.
  int32_t textID = 0;
  // When the item breaks, or broke.
  engine::DateTime appearTime;

  static constexpr auto Fields() {
    return std::tuple{
        Field("stockID", &New::stockID),
        Field("isGood", &New::isGood),
        Field("textID", &New::textID),
        Field("appearTime", &New::appearTime),
    };
  }
};

}  // namespace tolvex
