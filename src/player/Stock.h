#pragma once

#include <cstdint>
#include <tuple>

#include "engine/DateTime.h"
#include "core/RandomDraw.h"
#include "core/RecordFields.h"

namespace tolvex {

// One simulated stock of the player's personal market; its index in the player's list is its stock number. The
// price moves in a straight line, one step per stock step, toward the target of its current movement.
class Stock {
 public:
  Stock() = default;

  // A new stock with no shares: a whole-dollar price within the price limits and a first movement of a random
  // length and size, up or down, toward a target held within the limits. `now` is the game clock's time; the
  // draws come in the fixed order price, minutes, percent, direction.
  static Stock GenerateNewStockData(engine::DateTime now, const RandomDraw& random);

  uint64_t sharesCount = 0;
  float sharesPrice = 0.0f;
  // The average price paid for the shares held; 0 when none are held.
  float sharesAVG = 0.0f;
  // The end of the current movement.
  engine::DateTime nextChangeTime;
  engine::DateTime nextStepTime;
  // The signed price change of each step.
  float stepPriceValue = 0.0f;
  // A new movement has been proposed and not yet applied.
  bool IsProcessing = false;
  // At a price limit the movement turns back (true) or stops (false). Drawn on the device, never in a text.
  bool isChangePricemovementAtBorder = false;

  static constexpr auto Fields() {
    return std::tuple{
        Field("sharesCount", &Stock::sharesCount),
        Field("sharesPrice", &Stock::sharesPrice),
        Field("sharesAVG", &Stock::sharesAVG),
        Field("nextChangeTime", &Stock::nextChangeTime),
        Field("nextStepTime", &Stock::nextStepTime),
        Field("stepPriceValue", &Stock::stepPriceValue),
        Field("IsProcessing", &Stock::IsProcessing),
        Field("isChangePricemovementAtBorder", &Stock::isChangePricemovementAtBorder, ParserIgnoreAttribute{}),
    };
  }
};

}  // namespace tolvex
