#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "core/RecordFields.h"

namespace tolvex {

// A row of the power rankings, and the player's own record in the real-stock competition. A new one is empty: all
// numbers 0 and no name.
class IFCPowerRank {
 public:
  IFCPowerRank() = default;

  // The place, counted from 0.
  uint64_t rank = 0;
  std::optional<std::string> name;
  // Gold, silver and bronze belts won.
  uint64_t gBelt = 0;
  uint64_t sBelt = 0;
  uint64_t bBelt = 0;
  uint64_t score = 0;

  static constexpr auto Fields() {
    return std::tuple{
        Field("rank", &IFCPowerRank::rank),   Field("name", &IFCPowerRank::name),
        Field("gBelt", &IFCPowerRank::gBelt), Field("sBelt", &IFCPowerRank::sBelt),
        Field("bBelt", &IFCPowerRank::bBelt), Field("score", &IFCPowerRank::score),
    };
  }
};

}  // namespace tolvex
