#include <benchmark/benchmark.h>

#include <memory>

#include "core/GameClient.h"
#include "core/GameSettings.h"
#include "core/IPlayerManager.h"
#include "core/MM.h"
#include "engine/Engine.h"
#include "player/Player.h"

namespace {

struct Run {
  Run() : eng(options()) {
    tolvex::GameSettings::Current() = {};
    tolvex::GameClient::Instance().InitServices();
    tolvex::Player& player = *tolvex::MM::PlayerManager().Player();
    // Eleven stocks, all held, and a full news list of eleven broken items and the pending one.
    for (tolvex::Stock& stock : player.stocks) {
      stock.sharesCount = 1000;
      stock.sharesAVG = stock.sharesPrice;
    }
    const tolvex::New pending = player.news.back();
    player.news.assign(12, pending);
    for (std::size_t i = 0; i + 1 < player.news.size(); ++i)
      player.news[i].appearTime = pending.appearTime - engine::TimeSpan(static_cast<int>(12 - i), 0, 0);
  }
  ~Run() { tolvex::GameClient::DestroyInstance(); }
  static engine::EngineOptions options() {
    engine::EngineOptions o;
    o.assetsDirectory = "/nonexistent";
    return o;
  }
  engine::Engine eng;
};

// One second of the simulated market offline: the engine's frame of a second, the game clock's step with the sums,
// the halt and next-item checks, and the price and news loops with the proposals they make and apply.
void BM_MarketSecond(benchmark::State& state) {
  Run run;
  tolvex::GameClient& client = tolvex::GameClient::Instance();
  for (auto _ : state) {
    run.eng.Step(1.0);
    client.FixedUpdate();
    client.Update();
  }
}
BENCHMARK(BM_MarketSecond);

}  // namespace
