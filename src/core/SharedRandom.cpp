#include "core/SharedRandom.h"

#include <stdexcept>
#include <string>

namespace tolvex {

int32_t SharedRandom::Next(int32_t maxExclusive) {
  if (maxExclusive < 0) throw std::invalid_argument("Next: negative bound " + std::to_string(maxExclusive));
  return Next(0, maxExclusive);
}

int32_t SharedRandom::Next(int32_t minValue, int32_t maxExclusive) {
  if (maxExclusive < minValue)
    throw std::invalid_argument("Next: bound " + std::to_string(maxExclusive) + " below " + std::to_string(minValue));
  if (maxExclusive == minValue) return minValue;
  // In 64 bits, since the width of the widest range does not fit a 32-bit integer.
  std::uniform_int_distribution<int64_t> range(minValue, int64_t{maxExclusive} - 1);
  return static_cast<int32_t>(range(*this));
}

RandomDraw SharedRandom::AsDraw() {
  return [this](int32_t minValue, int32_t maxExclusive) { return Next(minValue, maxExclusive); };
}

}  // namespace tolvex
