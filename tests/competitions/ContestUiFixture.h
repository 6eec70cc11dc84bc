#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/IUIManager.h"
#include "engine/input/UIInput.h"
#include "player/Tournament.h"
#include "wheel/WheelUiFixture.h"

namespace competitionstest {

// The main menu with a server whose actions wait for the test's echo, and the sample contest installed.
class ContestUiTest : public wheeltest::WheelUiTest {
 protected:
  void SetUp() override {
    WheelUiTest::SetUp();
    startWithServer();
    players().SetTournament(std::make_shared<tolvex::Tournament>(tolvex::Tournament::Sample(now())));
    enter("MainMenu", tolvex::Enumerators::ApplicationState::STATE_MAIN_MENU);
  }
  template <class T>
  static std::shared_ptr<T> element(tolvex::Enumerators::UIElementEnum key) {
    return std::dynamic_pointer_cast<T>(tolvex::MM::UIManager().GetElement(key));
  }
  static void tap(const std::string& path) {
    ASSERT_EQ(engine::UIInput::Tap(path), engine::UIInputResult::Delivered) << path;
  }
};

}  // namespace competitionstest
