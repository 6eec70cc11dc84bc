#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "AppRunner.h"
#include "DataDirectory.h"
#include "TextFrontEnd.h"
#include "content/MoneySpawner.h"
#include "core/EnumeratorsUI.h"
#include "core/IPlayerManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "engine/DataDirectory.h"
#include "engine/Engine.h"
#include "engine/FakeHttpClient.h"
#include "engine/GameObject.h"
#include "engine/ObjectPath.h"
#include "engine/SettingsStore.h"
#include "game/GameHost.h"
#include "player/Player.h"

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

// The store's free video: the ad plays and closes in the journal, the bonus popup announces 1 FC, and OK pays it.
TEST_F(HomeScreenFrontEndTest, TheStoresFreeVideoPlaysAndItsFCArrive) {
  uint64_t fcBefore = 0;
  bool opened = false;
  // The store opens from the top bar, which is not part of this test: the first, bare tap opens it.
  const auto openStore = [&] {
    if (opened) return false;
    opened = true;
    fcBefore = tolvex::MM::PlayerManager().Player()->fc;
    tolvex::MM::UIManager().ShowPopup(tolvex::Enumerators::UIElementEnum::POPUP_STORE);
    return true;
  };
  const std::string video = "Canvas/storepopup/ContainerParent/ButtonsContainer/Button_Buy_0/Button_Buy";
  const std::string out = play(
      "wait 3\ntap\ntap " + video + "\nwait 0.5\ntap Canvas/bonusitempopup/Panel_Container/Button_OK\n", openStore);
  const std::string store = after(out, "tap");
  EXPECT_NE(store.find("button \"WATCH VIDEO\"  " + video), std::string::npos) << out;
  EXPECT_NE(store.find("button \"$ .99\""), std::string::npos) << "the store reports no prices: the defaults show";
  const std::string watched = after(out, "tap " + video) + after(out, "wait 0.5");
  EXPECT_NE(watched.find("Happened\n  ad: rewarded 00000000000000b2 shown\n"), std::string::npos) << out;
  EXPECT_NE(watched.find("Happened\n  ad: closed\n"), std::string::npos) << out;
  EXPECT_NE(watched.find("bonusitempopup\n  YOU EARNED\n  1\n  FC\n"), std::string::npos) << out;
  const std::string paid = after(out, "tap Canvas/bonusitempopup/Panel_Container/Button_OK");
  EXPECT_EQ(paid.find("\nbonusitempopup\n"), std::string::npos) << out;
  EXPECT_EQ(tolvex::MM::PlayerManager().Player()->fc, fcBefore + 1);
}

}  // namespace
