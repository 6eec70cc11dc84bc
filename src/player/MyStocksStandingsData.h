#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "core/RecordFields.h"

namespace tolvex {

// A row of the my-stocks standings.
class MyStocksStandingsData {
 public:
  MyStocksStandingsData() = default;

  // The place in the whole ranking, counted from 0.
  int32_t rank = 0;
  std::optional<std::string> name;
  // The my-stocks score.
  uint64_t stocks = 0;
  uint64_t crowns = 0;
  // Trillionaires crowns.
  uint64_t trillionaires = 0;

  static constexpr auto Fields() {
    return std::tuple{
        Field("rank", &MyStocksStandingsData::rank),
        Field("name", &MyStocksStandingsData::name),
        Field("stocks", &MyStocksStandingsData::stocks),
        Field("crowns", &MyStocksStandingsData::crowns),
        Field("trillionaires", &MyStocksStandingsData::trillionaires),
    };
  }

  bool operator==(const MyStocksStandingsData&) const = default;
};

}  // namespace tolvex
