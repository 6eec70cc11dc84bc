#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "DataDirectory.h"
#include "TextFrontEnd.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/ITradeWheelManager.h"
#include "core/MM.h"
#include "engine/DataDirectory.h"
#include "engine/Engine.h"
#include "engine/FakeHttpClient.h"
#include "engine/SettingsStore.h"
#include "engine/platform/PlatformRandom.h"
#include "game/GameHost.h"
#include "player/Player.h"

namespace {

// The offline game from the main menu, played by the text front-end: the wheel is opened for the first client
// (as the strip's client card opens it), a stake is set on a tile, Invest spins, and the result shows.
class TradeWheelFrontEndTest : public ::testing::Test {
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
  std::string play(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    tolvex::FrontEndOptions options;
    options.onTap = [this] {
      if (opened) return false;
      // The strip's client card: the wheel for this client.
      opened = true;
      engine::PlatformRandom::Current().Seed(3);
      tolvex::MM::TradeWheelManager().GenerateCompanys(&tolvex::MM::PlayerManager().Player()->clients[0]);
      tolvex::MM::StateManager().ChangeApplicationState(tolvex::Enumerators::ApplicationState::STATE_TRADE_WHEEL);
      return true;
    };
    tolvex::TextFrontEnd frontEnd(*eng, options);
    EXPECT_EQ(frontEnd.Run(in, out, err), 0) << err.str();
    return out.str();
  }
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
  bool opened = false;
};

TEST_F(TradeWheelFrontEndTest, AScriptPlaysAWholeSpinFromTheMainMenu) {
  const std::string page = "Canvas/tradewheelpage/";
  const std::string out = play("wait 2\ntap\nwait 3\ntap " + page + "Panel_Logo0/Panel_Logo\nwait 1.5\nslide " + page +
                               "Panel_ClientInvestment/Panel_Buy/Slider 200\ntap " + page +
                               "Panel_ClientInvestment/Panel_Buy/Button_Buy\ntap " + page +
                               "InvestButtonParent/Button_Invest\nwait 6\n");
  const std::string wheel = after(out, "wait 3");
  EXPECT_NE(wheel.find("=== TradeWheel "), std::string::npos) << out;
  EXPECT_NE(wheel.find("WHEEL AT 0.0: SLOT 0 "), std::string::npos) << wheel;
  EXPECT_NE(wheel.find("LOW\n"), std::string::npos) << "the tiles show their risk: " << wheel;
  EXPECT_NE(wheel.find("button \"INVEST\"  Canvas/tradewheelpage/InvestButtonParent/Button_Invest"), std::string::npos);

  const std::string staking = after(out, "wait 1.5");
  EXPECT_NE(staking.find("HOW MUCH DO YOU WANT TO INVEST?"), std::string::npos) << staking;
  EXPECT_NE(staking.find("slider 0 (0.."), std::string::npos) << staking;

  const std::string spinning = after(out, "tap " + page + "InvestButtonParent/Button_Invest");
  EXPECT_NE(spinning.find("WHEEL SPINNING"), std::string::npos) << spinning;
  EXPECT_NE(spinning.find("sound: Release_and_Spin_Start"), std::string::npos) << spinning;

  const std::string result = after(out, "wait 6");
  EXPECT_NE(result.find("WHEEL AT "), std::string::npos) << result;
  EXPECT_NE(result.find("sound: Wheel_Spin_Ding"), std::string::npos) << result;
  EXPECT_NE(result.find("CURRENT\n"), std::string::npos) << "the account value bubble shows the result: " << result;
  EXPECT_NE(result.find("SELECT A STOCK"), std::string::npos) << "the assistant is back to its advice: " << result;
}

}  // namespace
