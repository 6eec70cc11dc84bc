#include <benchmark/benchmark.h>

#include <sstream>

#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneLibrary.h"
#include "engine/WorkerThread.h"

namespace {

struct Spinner : engine::Component {
  float speed = 1;
  void Configure(const engine::Properties& s) override { speed = s.Float("speed", 1); }
  void Update() override { transform().localEulerAngles.z += speed; }
};

// A canvas of 40 pages with 49 widgets each: 2,000 objects, the size of the biggest game scene.
std::string bigScene() {
  std::ostringstream y;
  y << "objects:\n  - name: Canvas\n    children:\n";
  for (int p = 0; p < 40; ++p) {
    y << "      - name: Page" << p << "\n        components: [{type: Spinner, speed: 2}]\n        children:\n";
    for (int w = 0; w < 49; ++w)
      y << "          - name: Widget" << w << "\n            components: [{type: Spinner}]\n";
  }
  return y.str();
}

struct Setup {
  Setup() { engine::ComponentRegistry::Instance().Add<Spinner>("Spinner"); }
};

void BM_FrameOver2000Objects(benchmark::State& state) {
  static Setup setup;
  engine::Engine eng;
  eng.Scenes().AddScene("Big", bigScene());
  eng.LoadFirstScene("Big");
  eng.Step(1.0 / 60);
  for (auto _ : state) eng.Step(1.0 / 60);
}
BENCHMARK(BM_FrameOver2000Objects)->Unit(benchmark::kMicrosecond);

void BM_Load2000ObjectScene(benchmark::State& state) {
  static Setup setup;
  engine::Engine eng;
  eng.Scenes().AddScene("Big", bigScene());
  eng.Scenes().AddScene("Empty", "objects: []\n");
  eng.Scenes().Scene("Big");  // parse once; a scene's data is kept after its first load
  for (auto _ : state) {
    eng.LoadFirstScene("Big");
    state.PauseTiming();
    eng.LoadFirstScene("Empty");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Load2000ObjectScene)->Unit(benchmark::kMillisecond);

// Reading the first scene's data and its prefabs from the game's files, as a start does.
void BM_ReadFirstSceneData(benchmark::State& state) {
  for (auto _ : state) {
    engine::SceneLibrary library(TOLVEX_ASSETS_DIR);
    benchmark::DoNotOptimize(library.Scene("Splash").roots.size());
  }
}
BENCHMARK(BM_ReadFirstSceneData)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// One wake of a worker that sleeps a second of virtual time, as the game clock does each second:
// the advance hands over to the worker and waits until it sleeps again. Wall time is what counts.
void BM_WorkerHandOff(benchmark::State& state) {
  engine::VirtualClock clock;
  std::atomic<long> ticks{0};
  engine::WorkerThread worker(clock, [&](engine::WorkerContext& context) {
    while (context.Sleep(1.0)) ++ticks;
  });
  double now = 0;
  clock.AdvanceTo(now);  // lets the worker reach its first sleep
  for (auto _ : state) clock.AdvanceTo(now += 1.0);
  worker.Stop();
  state.counters["ticks"] = static_cast<double>(ticks.load());
}
BENCHMARK(BM_WorkerHandOff)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
