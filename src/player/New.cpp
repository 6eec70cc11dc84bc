/*
 * Builds one news item from the player's stocks and the shared market tables, and returns it
 * without adding it to the player's list.
 */
#include "player/New.h"

#include <stdexcept>

#include "content/ContentTables.h"
#include "player/Player.h"

namespace tolvex {

New New::GenerateNewNews(const Player& player, bool isFirst, engine::DateTime now, const RandomDraw& random) {
  if (player.stocks.empty()) throw std::out_of_range("news needs a stock to write about, and the player has none");
  if (!isFirst && player.news.empty()) throw std::out_of_range("a later news item needs an item to follow");
  const MarketTables& market = ContentTables::Shared().marketTables;

  New item;
  item.stockID = random(0, static_cast<int32_t>(player.stocks.size()));
  // Drawn even when the price then decides the kind, so the headline is the third draw either way.
  const bool drawnGood = random(0, 2) == 1;
  const float price = player.stocks.at(static_cast<size_t>(item.stockID)).sharesPrice;
  item.isGood = drawnGood || price <= static_cast<float>(market.minStockPrice + 10);
  // Comes last, so the upper limit wins where both ranges overlap: with limits 100 and 115, a
  // price of 107 gives bad news.
  if (price >= static_cast<float>(market.maxStockPrice - 10)) item.isGood = false;
  const auto& headlines = item.isGood ? market.goodNewsHeadLine : market.badNewsHeadLine;
  item.textID = random(0, static_cast<int32_t>(headlines.size()));
  // A later item ignores `now`, so one generated late still keeps the spacing.
  item.appearTime = (isFirst ? now : player.news.back().appearTime) + market.newsCooldown;
  return item;
}

}  // namespace tolvex
