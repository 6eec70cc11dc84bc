#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "OfflineGame.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "engine/GameObject.h"
#include "engine/ObjectPath.h"
#include "home/MainMenuPage.h"

namespace {

using tolvex::MM;
using tolvex::Enumerators::UIElementEnum;

// The offline game on the home screen past the newspaper, with the top bar and the moving client strip shown.
class HomeGame : public bench::OfflineGame {
 public:
  HomeGame() : bench::OfflineGame("MainMenu") {
    Engine().Advance(10);
    page_ = MM::UIManager().GetUIClass<tolvex::MainMenuPage>(UIElementEnum::PAGE_MAIN_MENU);
    if (!page_) throw std::runtime_error("the game did not reach the home screen");
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_MAIN);
    Engine().Advance(2);
    const engine::GameObject* bar = engine::FindObjectByPath("Canvas/mainpopup");
    if (bar == nullptr || !bar->ActiveSelf()) throw std::runtime_error("the top bar is not shown");
  }
  ~HomeGame() { page_.reset(); }

 private:
  std::shared_ptr<tolvex::MainMenuPage> page_;
};

// One 60 Hz frame of the home screen: the page's update with its swap clock and cross-fade, the top bar, the strip
// running its cards and the services.
void BM_HomeScreenFrame(benchmark::State& state) {
  HomeGame game;
  for (auto _ : state) game.Engine().Step(1.0 / 60);
}
BENCHMARK(BM_HomeScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
