#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/GameClient.h"
#include "core/GameSettings.h"
#include "core/MM.h"
#include "engine/DataDirectory.h"
#include "engine/Engine.h"

namespace coretest {

// An engine on virtual time and the game's service locator, driven the way the app entry
// component drives it: the test steps the engine and calls the locator's fan-outs itself.
class ServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tolvex::GameSettings::Current() = {};
    // Each test gets a data directory of its own, so no save or settings file leaks between runs.
    dataDirectory = std::filesystem::temp_directory_path() /
                    ("tolvex-test-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDirectory);
    engine::DataDirectory::Set(dataDirectory.string());
    engine::EngineOptions options;
    options.assetsDirectory = gameAssets ? TOLVEX_ASSETS_DIR : "/nonexistent";
    eng = std::make_unique<engine::Engine>(options);
  }
  void TearDown() override {
    tolvex::GameClient::DestroyInstance();
    eng.reset();
    tolvex::GameSettings::Current() = {};
    engine::DataDirectory::Set("");
    std::filesystem::remove_all(dataDirectory);
  }

  tolvex::GameClient& client() { return tolvex::GameClient::Instance(); }
  // One frame: the engine advances (and with it the clock thread), then the frame fan-out.
  void frame(double seconds = 1.0 / 60.0) {
    eng->Step(seconds);
    client().Update();
  }
  // One game-clock second: the clock thread counts it, then one fixed-step fan-out turns it into
  // one clock step.
  void clockSecond() {
    eng->Step(1.0);
    client().FixedUpdate();
  }
  void loadScene(const std::string& name, const std::string& yaml) {
    eng->Scenes().AddScene(name, yaml);
    eng->LoadFirstScene(name);
  }

  std::unique_ptr<engine::Engine> eng;
  std::filesystem::path dataDirectory;
  // Whether the engine reads the game's own scenes and manifests (set before SetUp runs).
  bool gameAssets = false;
};

}  // namespace coretest
