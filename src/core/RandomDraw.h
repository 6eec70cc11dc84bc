#pragma once

#include <cstdint>
#include <functional>

namespace tolvex {

// One draw from the game's shared pseudo-random generator: an integer from minValue up to maxExclusive - 1
// (minValue itself when the two are equal). The record defaults and market moves that draw take it as a parameter,
// so that the data service's one generator feeds them all in the order the rules fix, and tests can feed their own.
using RandomDraw = std::function<int32_t(int32_t minValue, int32_t maxExclusive)>;

}  // namespace tolvex
