#pragma once

#include <cstdint>
#include <tuple>

#include "core/Enumerators.h"
#include "core/RecordFields.h"

namespace tolvex {

// One prize of a contest.
class TournamentPrize {
 public:
  TournamentPrize() = default;
  TournamentPrize(Enumerators::TournamentPrizeType prizeType, int32_t value) : prizeType(prizeType), value(value) {}

  Enumerators::TournamentPrizeType prizeType = Enumerators::TournamentPrizeType::FC;
  // The amount; for a gift card its value in dollars.
  int32_t value = 0;

  static constexpr auto Fields() {
    return std::tuple{
        Field("prizeType", &TournamentPrize::prizeType),
        Field("value", &TournamentPrize::value),
    };
  }

  bool operator==(const TournamentPrize&) const = default;
};

}  // namespace tolvex
