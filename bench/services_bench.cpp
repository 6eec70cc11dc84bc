#include <benchmark/benchmark.h>

#include <memory>

#include "core/GameClient.h"
#include "core/GameSettings.h"
#include "core/MM.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "core/ITimerManager.h"

namespace {

// Forwards the engine's ticks to the services, as the app entry component does.
struct Forwarder : engine::Component {
  void Update() override { tolvex::GameClient::Instance().Update(); }
  void FixedUpdate() override { tolvex::GameClient::Instance().FixedUpdate(); }
};

struct TimerOwner : std::enable_shared_from_this<TimerOwner> {
  long firings = 0;
  void Tick(const tolvex::TimerParameters&) { ++firings; }
};

// Looping timers with periods from one frame to five seconds; one in eight on real time and one
// in sixteen on fixed steps, roughly the game's mix.
void addTimers(const std::shared_ptr<TimerOwner>& owner, int count) {
  tolvex::ITimerManager& timers = tolvex::MM::TimerManager();
  for (int i = 0; i < count; ++i) {
    const float period = 0.016f + 5.0f * static_cast<float>(i % 50) / 50.0f;
    timers.AddTimer(tolvex::OnTimerHandler(owner.get(), &TimerOwner::Tick), {i}, period, true, i % 8 == 0, i, 0,
                    i % 16 == 0);
  }
}

struct Run {
  explicit Run(int timerCount) : eng(options()) {
    tolvex::GameSettings::Current() = {};
    tolvex::GameClient::Instance().InitServices();
    addTimers(owner, timerCount);
  }
  ~Run() { tolvex::GameClient::DestroyInstance(); }
  static engine::EngineOptions options() {
    engine::EngineOptions o;
    o.assetsDirectory = "/nonexistent";
    return o;
  }
  engine::Engine eng;
  std::shared_ptr<TimerOwner> owner = std::make_shared<TimerOwner>();
};

// One engine frame at 60 fps: its fixed steps and the frame tick, each fanned out to all seventeen
// services, with the game clock thread counting on the virtual clock.
void BM_ServiceFrame(benchmark::State& state) {
  Run run(static_cast<int>(state.range(0)));
  engine::GameObject::Create("Main")->AddComponent<Forwarder>();
  run.eng.Step(1.0 / 60);
  for (auto _ : state) run.eng.Step(1.0 / 60);
  state.counters["firings/frame"] =
      benchmark::Counter(static_cast<double>(run.owner->firings), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ServiceFrame)->Arg(0)->Arg(300)->Arg(1000);

// The frame fan-out alone, without the engine around it.
void BM_UpdateFanOut(benchmark::State& state) {
  Run run(static_cast<int>(state.range(0)));
  run.eng.Step(1.0 / 60);
  tolvex::GameClient& client = tolvex::GameClient::Instance();
  for (auto _ : state) client.Update();
}
BENCHMARK(BM_UpdateFanOut)->Arg(0)->Arg(300)->Arg(1000);

}  // namespace
