#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/DateTime.h"
#include "player/Parser.h"
#include "core/StorageData.h"

namespace {

using tolvex::Parser;

// Shaped like the game's small sub-records: a count, a price, a name and a date.
struct Holding {
  uint64_t count = 0;
  float price = 0;
  std::optional<std::string> name;
  engine::DateTime since;
  static constexpr auto Fields() {
    return std::tuple{tolvex::Field("count", &Holding::count), tolvex::Field("price", &Holding::price),
                      tolvex::Field("name", &Holding::name), tolvex::Field("since", &Holding::since)};
  }
};

void BM_StorageDataRoundTrip(benchmark::State& state) {
  tolvex::StorageData data(engine::DateTime(2026, 3, 14, 9, 26, 53));
  data.uniqID = "5f1c2a9e-77b0-4c1e-9d1a-0b3e6c1f2d44";
  data.sessionsCounter = 381;
  data.ClientBonusCountInDay = std::vector<int32_t>{2, 0, 1, 3, 0};
  for (auto _ : state) {
    const std::string text = Parser::Parse(data);
    benchmark::DoNotOptimize(Parser::DeParse<tolvex::StorageData>(text));
  }
}
BENCHMARK(BM_StorageDataRoundTrip);

// range(0) lists of 100 holdings each, written as one text.
void BM_NestedListRoundTrip(benchmark::State& state) {
  std::vector<std::vector<Holding>> lists(static_cast<std::size_t>(state.range(0)));
  uint64_t n = 0;
  for (auto& list : lists)
    for (int i = 0; i < 100; ++i, ++n)
      list.push_back({n * 7, static_cast<float>(n) * 1.25f, "AC" + std::to_string(n),
                      engine::DateTime(637000000000000000 + static_cast<int64_t>(n))});
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = Parser::Parse(lists);
    bytes += text.size();
    benchmark::DoNotOptimize(Parser::DeParse<std::vector<std::vector<Holding>>>(text));
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_NestedListRoundTrip)->Arg(10)->Arg(100);

}  // namespace
