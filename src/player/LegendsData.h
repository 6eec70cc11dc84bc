#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "core/RecordFields.h"

namespace tolvex {

// A row of the legends standings.
class LegendsData {
 public:
  LegendsData() = default;

  // The place in the whole ranking, counted from 0.
  int32_t rank = 0;
  std::optional<std::string> name;
  // Crowns.
  uint64_t crownCount = 0;

  static constexpr auto Fields() {
    return std::tuple{
        Field("rank", &LegendsData::rank),
        Field("name", &LegendsData::name),
        Field("crownCount", &LegendsData::crownCount),
    };
  }

  bool operator==(const LegendsData&) const = default;
};

}  // namespace tolvex
