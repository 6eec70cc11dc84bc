#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "core/RecordFields.h"

namespace tolvex {

// A row of the contest standings.
class StandingsData {
 public:
  StandingsData() = default;

  // The place in the whole ranking, counted from 0.
  int32_t rank = 0;
  std::optional<std::string> name;
  uint64_t contestCash = 0;

  static constexpr auto Fields() {
    return std::tuple{
        Field("rank", &StandingsData::rank),
        Field("name", &StandingsData::name),
        Field("contestCash", &StandingsData::contestCash),
    };
  }

  bool operator==(const StandingsData&) const = default;
};

}  // namespace tolvex
