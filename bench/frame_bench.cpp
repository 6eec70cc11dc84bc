#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "OfflineGame.h"

// Every heap allocation of the process is counted, so a benchmark can report how many one frame makes.
namespace {
std::atomic<std::uint64_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// The pair is malloc and free underneath, which the compiler cannot see from here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
#pragma GCC diagnostic pop
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

namespace {

// The offline game from its first scene to the tutorial.
class OfflineGame : public bench::OfflineGame {
 public:
  OfflineGame() : bench::OfflineGame("Splash") {
    Engine().Advance(8.5);
    if (Engine().ActiveSceneName() != "Tutorial") throw std::runtime_error("the game did not reach the tutorial");
    Engine().Advance(7);  // let the tutorial type its first line and settle into its idle frames
  }
};

// One 60 Hz frame of the idle tutorial. "allocating" is the share of frames that allocate at all:
// only those in which the connectivity check sends its next request (one every 2 s of game time).
void BM_TutorialFrame(benchmark::State& state) {
  OfflineGame game;
  engine::Engine& eng = game.Engine();
  const std::uint64_t before = allocations.load();
  std::uint64_t frames = 0, allocating = 0;
  for (auto _ : state) {
    const std::uint64_t start = allocations.load(std::memory_order_relaxed);
    eng.Step(1.0 / 60);
    allocating += allocations.load(std::memory_order_relaxed) != start;
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
  state.counters["allocating"] = static_cast<double>(allocating) / static_cast<double>(frames);
}
BENCHMARK(BM_TutorialFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
