#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <random>
#include <stdexcept>
#include <string>

#include "core/ConfigurationOptions.h"
#include "game/GameHost.h"
#include "engine/DataDirectory.h"
#include "engine/Engine.h"
#include "engine/FakeHttpClient.h"
#include "engine/SettingsStore.h"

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

namespace fs = std::filesystem;

// The offline game from its first scene to the tutorial, on virtual time, in a fresh data directory.
class OfflineGame {
 public:
  OfflineGame()
      : directory_(fs::temp_directory_path() / ("tolvex-frame-bench-" + std::to_string(std::random_device{}()))) {
    engine::DataDirectory::Set(directory_.string());
    settings_ = std::make_unique<engine::SettingsStore>(engine::DataDirectory::File("settings"));
    engine::SettingsStore::SetInstance(settings_.get());
    engine::EngineOptions options;
    options.assetsDirectory = TOLVEX_ASSETS_DIR;
    engine_ = std::make_unique<engine::Engine>(options);
    tolvex::ConfigurationOptions configuration;
    configuration.offline = true;
    host_ = std::make_unique<tolvex::GameHost>(*engine_, configuration, std::make_shared<engine::FakeHttpClient>());
    engine_->LoadFirstScene("Splash");
    engine_->Advance(8.5);
    if (engine_->ActiveSceneName() != "Tutorial") throw std::runtime_error("the game did not reach the tutorial");
    engine_->Advance(7);  // let the tutorial type its first line and settle into its idle frames
  }
  ~OfflineGame() {
    host_.reset();
    engine_.reset();
    engine::SettingsStore::SetInstance(nullptr);
    settings_.reset();
    engine::DataDirectory::Set("");
    std::error_code ec;
    fs::remove_all(directory_, ec);
  }
  engine::Engine& Engine() { return *engine_; }

 private:
  fs::path directory_;
  std::unique_ptr<engine::SettingsStore> settings_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<tolvex::GameHost> host_;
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
