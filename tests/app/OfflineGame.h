#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "DataDirectory.h"
#include "TextFrontEnd.h"
#include "core/ConfigurationOptions.h"
#include "engine/DataDirectory.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/FakeHttpClient.h"
#include "engine/GameObject.h"
#include "engine/ObjectPath.h"
#include "engine/PlatformJournal.h"
#include "engine/input/UIInput.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/GameHost.h"
#include "support/LoopbackConfiguration.h"

namespace apptest {

// The offline game started in one of its scenes and played by the text front-end in steps, so that a test can
// look at the scene and set things between the steps.
class OfflineGame : public ::testing::Test {
 protected:
  // `localTime` is the device's local time at the start, as the front-end's --local-time sets it.
  void start(const std::string& scene, std::optional<engine::DateTime> localTime = std::nullopt) {
    stop();
    data = std::make_unique<DataDirectory>();
    engine::DataDirectory::Set(data->Path());
    settings = std::make_unique<engine::SettingsStore>(engine::DataDirectory::File("settings"));
    engine::SettingsStore::SetInstance(settings.get());
    engine::EngineOptions options;
    options.assetsDirectory = TOLVEX_ASSETS_DIR;
    if (localTime) options.virtualLocalStart = *localTime;
    eng = std::make_unique<engine::Engine>(options);
    tolvex::ConfigurationOptions configuration;
    configuration.offline = true;
    configuration.configFile = testsupport::kLoopbackConfiguration;
    host = std::make_unique<tolvex::GameHost>(*eng, configuration, std::make_shared<engine::FakeHttpClient>());
    eng->LoadFirstScene(scene);
  }
  void stop() {
    host.reset();
    eng.reset();
    engine::SettingsStore::SetInstance(nullptr);
    settings.reset();
    engine::DataDirectory::Set("");
    data.reset();
    // What the platform reported outside a front-end run would reach the next test's first screen.
    engine::PlatformJournal::Clear();
  }
  void TearDown() override { stop(); }

  // Runs frames of virtual time at 60 a second.
  void run(double seconds) { eng->Advance(seconds); }
  // A touch on the object at `path`; the UI answers it at once.
  static void tap(const std::string& path) {
    EXPECT_EQ(engine::UIInput::Tap(path), engine::UIInputResult::Delivered) << path;
  }
  // Plays the script (by default without settle time) and returns what the front-end printed. The front-end ends the engine's
  // run when the script ends, so a test plays one script at most.
  // `onTap` runs at every touch and may take it, as a full-screen movie does.
  // `settleSeconds` is the game time run after each touch, as the executable's front-end runs it.
  std::string play(const std::string& script, std::function<bool()> onTap = {}, double settleSeconds = 0) {
    std::istringstream in(script);
    std::ostringstream out, err;
    tolvex::FrontEndOptions options;
    options.settleSeconds = settleSeconds;
    options.onTap = std::move(onTap);
    tolvex::TextFrontEnd frontEnd(*eng, options);
    EXPECT_EQ(frontEnd.Run(in, out, err), 0) << err.str();
    return out.str();
  }
  // The home screen's first visit from the main-menu scene, got through as a player does once it shows (3 s in):
  // the new season's popup closed, the two hints read on, the gift of FC collected (it stands over the help popup)
  // and the help popup told not to come again and closed. Until then nothing beneath them can be pressed.
  void getThroughTheFirstVisit() {
    run(3);
    tapAsDrawn("Canvas/nextseasonpopup/Panel_Center/Button_OK");
    for (int hint = 0; hint < 2; ++hint) {
      run(1);
      engine::UIInput::TapEmpty();
    }
    run(1);
    tapAsDrawn("Canvas/freefcpopup/Panel_Center/Button_Collect");
    tapAsDrawn("Canvas/tutorpopup/Panel_Tutor/Panel_View/Toggle_DontShowAgain");
    tapAsDrawn("Canvas/tutorpopup/Panel_Tutor/Panel_View/Button_Close");
    run(0.5);
  }
  // A touch where the object at `path` is drawn, as the player's touches land.
  static void tapAsDrawn(const std::string& path) {
    engine::GameObject* object = at(path);
    ASSERT_NE(object, nullptr) << path;
    EXPECT_EQ(engine::UIInput::Tap(*object, engine::TouchAim::AsDrawn), engine::UIInputResult::Delivered) << path;
  }
  // The screen printed after `command` (its first occurrence at or after `from`).
  static std::string after(const std::string& out, const std::string& command, std::size_t from = 0) {
    const std::size_t at = out.find("> " + command + "\n", from);
    if (at == std::string::npos) return "";
    const std::size_t next = out.find("\n> ", at + 1);
    return out.substr(at, next == std::string::npos ? std::string::npos : next - at);
  }
  static engine::GameObject* at(const std::string& path) { return engine::FindObjectByPath(path); }
  // The text with the places of same-named copies taken out of its paths ("Panel_Client[3]/" as "Panel_Client/"):
  // where a recycling strip has moved its cards is not what a test of the cards checks.
  static std::string withoutPlaces(const std::string& text) {
    return std::regex_replace(text, std::regex("\\[[0-9]+\\]/"), "/");
  }
  static std::string text(const std::string& path) {
    engine::GameObject* object = at(path);
    const engine::Text* widget = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
    return widget != nullptr ? widget->PlainText() : "(no text at " + path + ")";
  }

  std::unique_ptr<DataDirectory> data;
  std::unique_ptr<engine::SettingsStore> settings;
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<tolvex::GameHost> host;
};

}  // namespace apptest
