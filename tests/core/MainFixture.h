#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "game/GameRegistration.h"
#include "core/GameConfiguration.h"
#include "core/HttpService.h"
#include "core/IStateManager.h"
#include "core/MM.h"
#include "engine/Engine.h"
#include "engine/FakeHttpClient.h"
#include "engine/Time.h"

namespace coretest {

// The app entry component on virtual time: the game's component types, a scripted HTTP client
// whose requests wait until a test answers them, and one small scene for each of the game's scene
// names, each with a Main of that scene's value. The engine drives Main, and Main the services.
class MainTest : public ServiceTest {
 protected:
  struct SceneEntry {
    const char* name;
    const char* value;
  };
  static constexpr SceneEntry kScenes[] = {
      {"StartLoading", "SCENE_START_LOADING"}, {"Tutorial", "SCENE_TUTORIAL"}, {"Loading", "SCENE_LOADING"},
      {"MainMenu", "SCENE_MAIN_MENU"},         {"PersonalTrade", "SCENE_PERSONAL_TRADE"},
      {"TradeWheel", "SCENE_TRADE_WHEEL"},     {"Legends", "SCENE_LEGENDS"},   {"IFC", "SCENE_IFC"},
  };

  void SetUp() override {
    ServiceTest::SetUp();
    tolvex::RegisterGameComponents();
    http = std::make_shared<engine::FakeHttpClient>();
    tolvex::HttpService::Install(http);
    for (const SceneEntry& scene : kScenes) eng->Scenes().AddScene(scene.name, sceneYaml(scene.value));
  }
  void TearDown() override {
    ServiceTest::TearDown();
    tolvex::GameConfiguration::Reset();
  }

  // A scene with a canvas and a Main of `value`, with `settings` (YAML lines) added to Main's.
  static std::string sceneYaml(const std::string& value, const std::string& settings = "") {
    return "objects:\n"
           "  - name: Canvas\n"
           "  - name: Main\n"
           "    components:\n"
           "      - type: Main\n"
           "        scene: " + value + "\n" + settings;
  }

  void start(const std::string& scene) { eng->LoadFirstScene(scene); }
  // Runs frames at 60 per second.
  void run(double seconds) { eng->Advance(seconds); }
  tolvex::IStateManager& states() { return tolvex::MM::StateManager(); }
  double now() const { return engine::Time::GameTime(); }

  std::shared_ptr<engine::FakeHttpClient> http;
};

}  // namespace coretest
