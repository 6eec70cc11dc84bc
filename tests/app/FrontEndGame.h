#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "DataDirectory.h"
#include "TextFrontEnd.h"
#include "engine/DataDirectory.h"
#include "engine/Engine.h"
#include "engine/FakeHttpClient.h"
#include "engine/SettingsStore.h"
#include "game/GameHost.h"

namespace apptest {

// The offline game started in the main-menu scene, played by the text front-end in steps, so that a
// test can set things going between the steps.
class FrontEndGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DataDirectory::Set(data.Path());
    settings = std::make_unique<engine::SettingsStore>(engine::DataDirectory::File("settings"));
    engine::SettingsStore::SetInstance(settings.get());
    engine::EngineOptions options;
    options.assetsDirectory = TOLVEX_ASSETS_DIR;
    eng = std::make_unique<engine::Engine>(options);
    tolvex::ConfigurationOptions configuration;
    configuration.offline = true;
    host = std::make_unique<tolvex::GameHost>(*eng, configuration, std::make_shared<engine::FakeHttpClient>());
    eng->LoadFirstScene("MainMenu");
  }
  void TearDown() override {
    host.reset();
    eng.reset();
    engine::SettingsStore::SetInstance(nullptr);
    engine::DataDirectory::Set("");
  }
  // Plays the script; `onTap` runs at every touch and may take it, as a full-screen movie does.
  std::string play(const std::string& script, std::function<bool()> onTap = {}) {
    std::istringstream in(script);
    std::ostringstream out, err;
    tolvex::FrontEndOptions options;
    options.settleSeconds = 0;
    options.onTap = std::move(onTap);
    tolvex::TextFrontEnd frontEnd(*eng, options);
    EXPECT_EQ(frontEnd.Run(in, out, err), 0) << err.str();
    return out.str();
  }
  // The screen printed after `command`.
  static std::string after(const std::string& out, const std::string& command) {
    const std::size_t at = out.find("> " + command + "\n");
    if (at == std::string::npos) return "";
    const std::size_t next = out.find("\n> ", at + 1);
    return out.substr(at, next == std::string::npos ? std::string::npos : next - at);
  }

  DataDirectory data;
  std::unique_ptr<engine::SettingsStore> settings;
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<tolvex::GameHost> host;
};

}  // namespace apptest
