#include <benchmark/benchmark.h>

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "OfflineGame.h"
#include "core/IPlayerManager.h"
#include "core/MM.h"
#include "engine/HttpClient.h"

// Every heap allocation of the frame thread (the benchmark's, which steps the engine) is counted, so a benchmark
// can report how many one frame makes; the save writer's and the clock's threads are not. With
// TOLVEX_ALLOC_TRACE=N in the environment, the call stacks of the first N allocations made while a benchmark
// measures are printed at its end (addresses: resolve them with addr2line on a build with debug information).
namespace {
std::atomic<std::uint64_t> allocations{0};
thread_local bool frameThread = false;

struct AllocationTrace {
  static constexpr int Depth = 24;
  static constexpr int Capacity = 64;
  void* frames[Capacity][Depth];
  int depths[Capacity];
  int count = 0;
  int wanted = 0;
  bool recording = false;

  AllocationTrace() {
    if (const char* text = std::getenv("TOLVEX_ALLOC_TRACE")) wanted = std::atoi(text);
    if (wanted > Capacity) wanted = Capacity;
    void* warm[1];
    backtrace(warm, 1);  // the first call loads the unwinder, which allocates
  }
  void Record() {
    if (!recording || count >= wanted) return;
    recording = false;  // the unwinder must not record itself
    depths[count] = backtrace(frames[count], Depth);
    ++count;
    recording = true;
  }
  void Print() {
    for (int i = 0; i < count; ++i) {
      std::fprintf(stderr, "allocation %d:\n", i + 1);
      backtrace_symbols_fd(frames[i], depths[i], STDERR_FILENO);
    }
    count = 0;
  }
};
AllocationTrace trace;
}  // namespace

void* operator new(std::size_t size) {
  if (frameThread) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    trace.Record();
  }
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

// A check endpoint that answers every request in the next frame, as a reachable one would, and that
// sends a repeated request again in place, as the real client does. Its answer is made once.
class AnsweringHttpClient : public engine::HttpClient {
 public:
  std::shared_ptr<engine::HttpRequest> Get(const std::string&, double) override {
    auto request = std::make_shared<Request>();
    waiting_.push_back(request.get());
    requests_.push_back(request);
    return request;
  }
  bool Repeat(engine::HttpRequest& request) override {
    auto* mine = dynamic_cast<Request*>(&request);
    if (mine == nullptr || !mine->done) return false;
    mine->done = false;
    waiting_.push_back(mine);
    return true;
  }
  void Poll() override {
    for (Request* request : waiting_) request->done = true;
    waiting_.clear();
  }

 private:
  struct Request : engine::HttpRequest {
    Request() { response.headers = engine::HttpHeaders{{"Date", "Sat, 14 Mar 2026 09:26:53 GMT"}}; }
    bool IsDone() const override { return done; }
    const engine::HttpResponse& Response() const override { return response; }
    void Cancel() override { done = true; }
    bool done = false;
    engine::HttpResponse response;
  };
  std::vector<Request*> waiting_;
  std::vector<std::shared_ptr<Request>> requests_;  // every request lives as long as the client
};

// The offline game from its first scene to the tutorial.
class OfflineGame : public bench::OfflineGame {
 public:
  OfflineGame() : bench::OfflineGame("Splash", std::make_shared<AnsweringHttpClient>()) {
    Engine().Advance(8.5);
    if (Engine().ActiveSceneName() != "Tutorial") throw std::runtime_error("the game did not reach the tutorial");
    Engine().Advance(7);  // let the tutorial type its first line and settle into its idle frames
  }
};

// One 60 Hz frame of the idle tutorial, a connectivity check answered and sent again every 2 s of game
// time among them. "allocating" is the share of frames that allocate at all.
void BM_TutorialFrame(benchmark::State& state) {
  frameThread = true;
  OfflineGame game;
  engine::Engine& eng = game.Engine();
  const std::uint64_t before = allocations.load();
  std::uint64_t frames = 0, allocating = 0;
  trace.recording = true;
  for (auto _ : state) {
    const std::uint64_t start = allocations.load(std::memory_order_relaxed);
    eng.Step(1.0 / 60);
    allocating += allocations.load(std::memory_order_relaxed) != start;
    ++frames;
  }
  trace.recording = false;
  trace.Print();
  state.counters["allocs/frame"] = static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
  state.counters["allocating"] = static_cast<double>(allocating) / static_cast<double>(frames);
}
BENCHMARK(BM_TutorialFrame)->Unit(benchmark::kMicrosecond);

// The change actions the game applied, by kind: the market's proposals among them.
struct AppliedActions {
  void Heard(const std::string& action) {
    if (action == "StockStep") ++stockSteps;
    else if (action == "AddNew") ++news;
  }
  std::uint64_t stockSteps = 0;
  std::uint64_t news = 0;
};

// One game hour of the idle tutorial at 60 Hz per iteration, long enough for the market to propose new movements
// and break news: "steps" and "news" count the proposals applied, "allocs/frame" and "allocating frames" are taken
// over every frame of the run.
void BM_MarketHour(benchmark::State& state) {
  frameThread = true;
  OfflineGame game;
  engine::Engine& eng = game.Engine();
  AppliedActions applied;
  const tolvex::ChangedMethod listener(&applied, &AppliedActions::Heard);
  tolvex::MM::PlayerManager().SyncPlayerDataEvent().Add(listener);
  eng.Advance(3700);  // a first round of proposals and news, so that every buffer has grown to its size
  applied = {};
  constexpr int framesPerIteration = 3600 * 60;
  std::uint64_t frames = 0, allocating = 0, total = 0;
  trace.recording = true;
  for (auto _ : state) {
    for (int i = 0; i < framesPerIteration; ++i) {
      const std::uint64_t start = allocations.load(std::memory_order_relaxed);
      eng.Step(1.0 / 60);
      const std::uint64_t made = allocations.load(std::memory_order_relaxed) - start;
      allocating += made != 0;
      total += made;
    }
    frames += framesPerIteration;
  }
  trace.recording = false;
  trace.Print();
  tolvex::MM::PlayerManager().SyncPlayerDataEvent().Remove(listener);
  state.counters["allocs/frame"] = static_cast<double>(total) / static_cast<double>(frames);
  state.counters["allocating frames"] = static_cast<double>(allocating);
  state.counters["steps"] = static_cast<double>(applied.stockSteps);
  state.counters["news"] = static_cast<double>(applied.news);
}
BENCHMARK(BM_MarketHour)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
