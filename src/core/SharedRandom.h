#pragma once

#include <cstdint>
#include <random>

#include "core/RandomDraw.h"

namespace tolvex {

// The game's one pseudo-random generator, owned by the data service. It is a std::mt19937, so the
// standard distributions draw from it too; Next gives the integer draws the game's rules are
// written in.
class SharedRandom : public std::mt19937 {
 public:
  explicit SharedRandom(result_type seed) : std::mt19937(seed) {}

  // An integer from 0 up to maxExclusive - 1; 0 when maxExclusive is 0. A negative bound throws
  // std::invalid_argument.
  int32_t Next(int32_t maxExclusive);
  // An integer from minValue up to maxExclusive - 1; minValue when the two are equal. A bound below
  // minValue throws std::invalid_argument.
  int32_t Next(int32_t minValue, int32_t maxExclusive);
  // Next(minValue, maxExclusive) as a draw for the rules that take one. It refers to this
  // generator, which has to outlive it.
  RandomDraw AsDraw();
};

}  // namespace tolvex
