#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameSettings.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UIFixture.h"
#include "engine/GameObject.h"
#include "engine/ObjectPath.h"
#include "engine/input/UIInput.h"
#include "engine/platform/PlatformRandom.h"
#include "engine/ui/Text.h"
#include "player/Player.h"
#include "wheel/TradeWheelPage.h"

namespace wheeltest {

// The trade wheel scene's canvas with the services offline, the wheel entered for the player's first client or
// for the contest, and the platform's random numbers fixed.
class WheelPageTest : public coretest::UIServiceTest {
 protected:
  static constexpr const char* Page = "Canvas/tradewheelpage/";

  void enter(bool isClient, uint32_t seed = 11) {
    loadCanvas("TradeWheel");
    tolvex::GameSettings::Current().isUseServer = false;
    client().InitServices();
    engine::PlatformRandom::Current().Seed(seed);
    tolvex::Player& p = player();
    tolvex::MM::TradeWheelManager().GenerateCompanys(isClient ? &p.clients[0] : nullptr);
    tolvex::MM::StateManager().ChangeApplicationState(tolvex::Enumerators::ApplicationState::STATE_TRADE_WHEEL);
    frame();
    page = tolvex::MM::UIManager().GetUIClass<tolvex::TradeWheelPage>(
        tolvex::Enumerators::UIElementEnum::PAGE_TRADE_WHEEL);
    ASSERT_TRUE(page);
  }
  static tolvex::Player& player() { return *tolvex::MM::PlayerManager().Player(); }
  static tolvex::ITradeWheelManager& wheel() { return tolvex::MM::TradeWheelManager(); }

  static engine::GameObject* at(const std::string& path) { return engine::FindObjectByPath(path); }
  static std::string text(const std::string& underPage) {
    return at(Page + underPage)->GetComponent<engine::Text>()->GetText();
  }
  static bool shown(const std::string& path) {
    const engine::GameObject* object = at(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  static void tap(const std::string& underPage) {
    ASSERT_EQ(engine::UIInput::Tap(Page + underPage), engine::UIInputResult::Delivered) << underPage;
  }
  // Stakes `amount` on tile n through the tile, the slider and Buy.
  void stake(int n, float returnValue) {
    tap("Panel_Logo" + std::to_string(n) + "/Panel_Logo");
    frame();
    ASSERT_EQ(engine::UIInput::SetSliderValue(std::string(Page) + "Panel_ClientInvestment/Panel_Buy/Slider", returnValue),
              engine::UIInputResult::Delivered);
    tap("Panel_ClientInvestment/Panel_Buy/Button_Buy");
    frame();
  }
  // Frames of 1/64 s (exact in binary, so timers fall on whole frames).
  void frames(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 64) frame(1.0 / 64);
  }
  // Frames of 1/60 s until the wheel stands again (or `limit` seconds pass); the seconds run.
  double runSpin(double limit = 10.0) {
    double t = 0;
    do {
      frame();
      t += 1.0 / 60.0;
    } while (page->SpinPhase() != tolvex::TradeWheelPage::Phase::Idle && t < limit);
    return t;
  }

  std::shared_ptr<tolvex::TradeWheelPage> page;
};

}  // namespace wheeltest
