#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "core/RecordFields.h"

namespace tolvex {

// A row of the trillionaires standings.
class TrillionairesData {
 public:
  TrillionairesData() = default;

  // The place in the whole ranking, counted from 0.
  int32_t rank = 0;
  std::optional<std::string> name;
  // Trillionaires crowns.
  uint64_t crownCount = 0;

  static constexpr auto Fields() {
    return std::tuple{
        Field("rank", &TrillionairesData::rank),
        Field("name", &TrillionairesData::name),
        Field("crownCount", &TrillionairesData::crownCount),
    };
  }

  bool operator==(const TrillionairesData&) const = default;
};

}  // namespace tolvex
