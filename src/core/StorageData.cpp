/*
 * Creates a fresh save record and steps its usage counters within the 32-bit range.
 */
#include "core/StorageData.h"

#include <limits>

namespace tolvex {

StorageData::StorageData(engine::DateTime now) : TimeAddBonus(now), TimeResetClientGetBonus(now) {}

void StorageData::IncreaseCounter(int32_t& counter) {
  constexpr int32_t top = std::numeric_limits<int32_t>::max();
  if (counter < top) ++counter;
  // A counter that steps to 2147483647 leaves as 2147482647.
  if (counter == top) counter = top - 1000;
}

}  // namespace tolvex
