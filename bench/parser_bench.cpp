#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <memory>
#include <random>

#include "engine/DateTime.h"
#include "player/ClientMessage.h"
#include "player/Parser.h"
#include "core/StorageData.h"
#include "player/Player.h"

// Heap allocations are counted, so the Player cases can report how many one text costs. The
// library's own operator delete frees with free, which fits malloc here; the array and sized forms
// go through these two.
namespace {
std::uint64_t allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

namespace {

using tolvex::Parser;

// The allocations per iteration since `before`, as the counter "allocs".
void reportAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs"] = static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
}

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

// The offline default player of a fixed seed.
tolvex::Player defaultPlayer() {
  auto generator = std::make_shared<std::mt19937>(7);
  const tolvex::RandomDraw draw = [generator](int32_t minValue, int32_t maxExclusive) {
    if (maxExclusive <= minValue) return minValue;
    return std::uniform_int_distribution<int32_t>(minValue, maxExclusive - 1)(*generator);
  };
  return tolvex::Player::Default(engine::DateTime(2026, 3, 14, 9, 26, 53), draw);
}

// The offline default player, with range(0) client offers added to its mailbox (the list holds 99 at most).
void BM_PlayerRoundTrip(benchmark::State& state) {
  tolvex::Player player = defaultPlayer();
  for (int i = 0; i < state.range(0); ++i)
    player.globalMassagesPack.packOfClientMessages.push_back(std::make_shared<tolvex::ClientMessage>(i % 5));
  std::size_t bytes = 0;
  const std::uint64_t before = allocations;
  for (auto _ : state) {
    const std::string text = Parser::Parse(player);
    bytes = text.size();
    benchmark::DoNotOptimize(Parser::DeParse<tolvex::Player>(text));
  }
  reportAllocations(state, before);
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PlayerRoundTrip)->Arg(0)->Arg(99)->Unit(benchmark::kMicrosecond);

// Each half alone, for the default player.
void BM_PlayerWrite(benchmark::State& state) {
  const tolvex::Player player = defaultPlayer();
  const std::uint64_t before = allocations;
  for (auto _ : state) benchmark::DoNotOptimize(Parser::Parse(player));
  reportAllocations(state, before);
}
BENCHMARK(BM_PlayerWrite)->Unit(benchmark::kMicrosecond);

void BM_PlayerRead(benchmark::State& state) {
  const std::string text = Parser::Parse(defaultPlayer());
  const std::uint64_t before = allocations;
  for (auto _ : state) benchmark::DoNotOptimize(Parser::DeParse<tolvex::Player>(text));
  reportAllocations(state, before);
}
BENCHMARK(BM_PlayerRead)->Unit(benchmark::kMicrosecond);

}  // namespace
