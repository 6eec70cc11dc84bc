#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "AppRunner.h"
#include "DataDirectory.h"
#include "ScriptRun.h"
#include "TextFrontEnd.h"
#include "content/MoneySpawner.h"
#include "engine/DataDirectory.h"
#include "engine/Engine.h"
#include "engine/FakeHttpClient.h"
#include "engine/GameObject.h"
#include "engine/ObjectPath.h"
#include "engine/SettingsStore.h"
#include "game/GameHost.h"

namespace {

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The offline game started in the main-menu scene, played by the text front-end in steps, so that a
// test can set things going between the steps.
class HomeScreenFrontEndTest : public ::testing::Test {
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
    return apptest::PlayScript(*eng, script, 0, std::move(onTap));
  }
  static std::string after(const std::string& out, const std::string& command) {
    return apptest::ScreenAfter(out, command);
  }

  apptest::DataDirectory data;
  std::unique_ptr<engine::SettingsStore> settings;
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<tolvex::GameHost> host;
};

// The home page's strip lists its seven cards (the offline record has five clients); a touch here sets
// a flight of bills going from the home page's title to the top bar's, 900 units up.
TEST_F(HomeScreenFrontEndTest, TheStripsCardsAreActionsAndAFlightOfBillsShowsOnTheScreen) {
  const auto fly = [] {
    engine::GameObject* cash = engine::FindObjectByPath("Canvas/mainpopup/Text_Title");
    engine::GameObject* title = engine::FindObjectByPath("Canvas/mainmenupage/Text_Title");
    if (cash == nullptr || title == nullptr) return false;
    cash->transform().localPosition = {0, 900, 0};
    tolvex::MoneySpawner::SpawnMoney(*title, *cash, 1000, 0.15f, 15.0f, true);
    return true;
  };
  const std::string out = play("wait 3\ntap\nwait 0.3\nwait 3.5\n", fly);
  const std::string home = after(out, "wait 3");
  EXPECT_EQ(count(home, "button \"Client\"  Canvas/mainmenupage/Panel_BtmInfo/ScrollRect_BtmInfo/Content/Panel_Client"), 7u)
      << out;
  const std::string flight = after(out, "wait 0.3");
  EXPECT_EQ(count(flight, "\nDollarTemplate\n  [dollar_bill]\n"), 3u) << out;
  EXPECT_EQ(count(flight, "  [dollar_bill]\n  (particles GlowParticle)\n"), 1u) << "the first bill glows";
  const std::string landed = after(out, "wait 3.5");
  EXPECT_EQ(count(landed, "[dollar_bill]"), 0u) << out;
  EXPECT_EQ(count(landed, "(particles GlowParticle)"), 1u) << "the glow stays after the first bill's arrival";
}

}  // namespace
