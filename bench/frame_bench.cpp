#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "OfflineGame.h"
#include "engine/HttpClient.h"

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
