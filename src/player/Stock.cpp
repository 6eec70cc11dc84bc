/*
 * Builds a stock's opening state from four random draws, turning a clamped target price into the
 * signed change of each step.
 */
#include "player/Stock.h"

#include <cmath>

#include "content/ContentTables.h"

namespace tolvex {

Stock Stock::GenerateNewStockData(engine::DateTime now, const RandomDraw& random) {
  const MarketTables& market = ContentTables::Shared().marketTables;
  const int32_t price = random(market.minStockPrice, market.maxStockPrice + 1);
  const int32_t minutes = random(market.minStockMinutes, market.maxStockMinutes + 1);
  const int32_t percent = random(market.minStockPercents, market.maxStockPercents + 1);
  const bool up = random(0, 2) == 1;

  // The division is done in floats to keep the cents: 250 at 3 percent moves 7.5.
  const float move = static_cast<float>(price * percent) / 100.0f;
  float target = up ? static_cast<float>(price) + move : static_cast<float>(price) - move;
  // Clamping shortens the distance but not the time; a price drawn at the maximum and moving up
  // gets a step of 0.
  if (target <= static_cast<float>(market.minStockPrice)) target = static_cast<float>(market.minStockPrice);
  if (target >= static_cast<float>(market.maxStockPrice)) target = static_cast<float>(market.maxStockPrice);

  Stock stock;
  stock.sharesPrice = static_cast<float>(price);
  stock.nextChangeTime = now.AddMinutes(minutes);
  stock.nextStepTime = now + market.stockStep;
  // From 200 to 212 in 10 minutes gives 12 / 600 = 0.02.
  const float step = std::fabs(target - stock.sharesPrice) / static_cast<float>(minutes * 60);
  stock.stepPriceValue = up ? step : -step;
  return stock;
}

}  // namespace tolvex
