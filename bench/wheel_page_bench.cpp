#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "OfflineGame.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "engine/input/UIInput.h"
#include "player/Player.h"
#include "wheel/TradeWheelPage.h"

namespace {

using tolvex::MM;
using Phase = tolvex::TradeWheelPage::Phase;

constexpr const char* Page = "Canvas/tradewheelpage/";

// The offline game on the trade wheel for its first client, with the assistant, the client panel, the tiles and
// the strip shown.
class WheelGame : public bench::OfflineGame {
 public:
  WheelGame() : bench::OfflineGame("MainMenu") {
    Engine().Advance(2);
    tolvex::Player& player = *MM::PlayerManager().Player();
    player.vials = 1'000'000;
    MM::TradeWheelManager().GenerateCompanys(&player.clients[0]);
    MM::StateManager().ChangeApplicationState(tolvex::Enumerators::ApplicationState::STATE_TRADE_WHEEL);
    Engine().Advance(3);
    page_ = MM::UIManager().GetUIClass<tolvex::TradeWheelPage>(tolvex::Enumerators::UIElementEnum::PAGE_TRADE_WHEEL);
    if (!page_) throw std::runtime_error("the game did not reach the trade wheel");
  }
  ~WheelGame() { page_.reset(); }
  // Stakes a little on the first tile and spins; back in the fast phase.
  void Spin() {
    using engine::UIInput;
    while (page_->SpinPhase() != Phase::Idle || page_->Blocked()) Engine().Step(1.0 / 60);
    UIInput::Tap(std::string(Page) + "Panel_Logo0/Panel_Logo");
    UIInput::SetSliderValue(std::string(Page) + "Panel_ClientInvestment/Panel_Buy/Slider", 20);
    UIInput::Tap(std::string(Page) + "Panel_ClientInvestment/Panel_Buy/Button_Buy");
    UIInput::Tap(std::string(Page) + "InvestButtonParent/Button_Invest");
    while (page_->SpinPhase() != Phase::Fast) Engine().Step(1.0 / 60);
  }
  tolvex::TradeWheelPage& WheelPage() { return *page_; }

 private:
  std::shared_ptr<tolvex::TradeWheelPage> page_;
};

// One 60 Hz frame of the wheel page while the wheel turns fast: the spin loop, the assistant's typing and blinking,
// the page's own update and the services. A new spin starts, untimed, whenever the fast phase ends.
void BM_WheelPageMidSpinFrame(benchmark::State& state) {
  WheelGame game;
  game.Spin();
  for (auto _ : state) {
    game.Engine().Step(1.0 / 60);
    if (game.WheelPage().SpinPhase() != Phase::Fast) {
      state.PauseTiming();
      game.Spin();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_WheelPageMidSpinFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
