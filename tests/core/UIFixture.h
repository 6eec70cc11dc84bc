#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "core/SoundComponents.h"
#include "game/GameRegistration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"

namespace coretest {

// The services over the game's own assets, with a settings store of the test's own and the
// debug log on, so that the UI set's reports reach the captured engine log.
class UIServiceTest : public ServiceTest {
 protected:
  void SetUp() override {
    gameAssets = true;
    ServiceTest::SetUp();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // A parameterised test's names hold '/', which would name directories that do not exist.
    std::string file = std::string("ui-") + test->test_suite_name() + "-" + test->name() + ".settings";
    std::replace(file.begin(), file.end(), '/', '-');
    settingsPath = std::filesystem::path(::testing::TempDir()) / file;
    std::filesystem::remove(settingsPath);
    settings = std::make_unique<engine::SettingsStore>(settingsPath.string());
    engine::SettingsStore::SetInstance(settings.get());
    tolvex::GameSettings::Current().useDebug = true;
    tolvex::RegisterGameComponents();  // the canvases hold the sound holder and the game's widgets
  }
  void TearDown() override {
    ServiceTest::TearDown();
    engine::SettingsStore::SetInstance(nullptr);
    settings.reset();
    std::filesystem::remove(settingsPath);
  }

  // A scene as the game's scene files are made: the app entry object, an EventSystem and the canvas
  // of one of the game's scenes.
  void loadCanvas(const std::string& scene) {
    loadScene(scene + "Test",
              "objects:\n  - name: Main\n  - name: EventSystem\n    components: [EventSystem]\n  - prefab: canvas/" +
                  scene + "\n");
  }
  static tolvex::UIManager& ui() { return dynamic_cast<tolvex::UIManager&>(tolvex::MM::UIManager()); }
  static void announce(tolvex::Enumerators::ApplicationState state) {
    tolvex::MM::StateManager().AppStateChangeEvent().Raise(state);
  }
  // The root of a page or popup, found hidden or shown.
  static engine::GameObject* root(const std::string& lowerName) {
    return engine::GameObject::Find("Canvas")->FindChild(lowerName);
  }
  // The lines the UI set wrote about elements that failed to initialise.
  std::vector<std::string> initReports() const {
    std::vector<std::string> reports;
    for (const auto& line : log.Lines())
      if (line.find("did not initialise") != std::string::npos) reports.push_back(line);
    return reports;
  }

  engine::LogCapture log;
  std::filesystem::path settingsPath;
  std::unique_ptr<engine::SettingsStore> settings;
};

}  // namespace coretest
