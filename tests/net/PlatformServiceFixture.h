#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/MM.h"
#include "NetworkFixture.h"
#include "core/UIFixture.h"
#include "engine/PlatformJournal.h"
#include "engine/net/LoopbackMessageLink.h"
#include "net/ADManager.h"
#include "net/NetMsg.h"
#include "net/NetworkManager.h"
#include "platform/AdSdk.h"
#include "platform/SdkScript.h"
#include "player/Player.h"
#include "player/RecordTesting.h"

namespace nettest {

// The scripted ad SDK, counting the loads the game asks for.
class CountingAdSdk : public engine::ScriptedAdSdk {
 public:
  void LoadInterstitial(const std::string& unit) override {
    ++interstitialLoads;
    ScriptedAdSdk::LoadInterstitial(unit);
  }
  void LoadRewardedAd(const std::string& unit) override {
    ++rewardedLoads;
    ScriptedAdSdk::LoadRewardedAd(unit);
  }
  int interstitialLoads = 0;
  int rewardedLoads = 0;
};

// The game's services over one scene's canvas with the platform SDK stand-ins scripted by the test: offline, or
// with a server whose end the test plays over a loopback link.
class PlatformServiceTest : public coretest::UIServiceTest {
 protected:
  static constexpr const char* InterstitialUnit = "00000000000000a1";
  static constexpr const char* RewardedUnit = "00000000000000b2";

  void SetUp() override {
    UIServiceTest::SetUp();
    engine::PlatformJournal::Clear();
    auto& settings = tolvex::GameSettings::Current();
    settings.interstitialAdUnitId = InterstitialUnit;
    settings.rewardedAdUnitId = RewardedUnit;
    settings.messageKey = "LyFnIFpceU3NMsCsFRefr3zVLJZGITvY";
    ads = std::make_shared<CountingAdSdk>();
    engine::AdSdk::Install(ads);
  }
  engine::SdkScript& script() { return engine::SdkScript::Current(); }
  // Both sign-ins answer with a user: the games platform's "Ann" (id G-7) and the social network's fb-1.
  void scriptSignedInUsers() {
    script().games = engine::SdkScript::SignIn::User;
    script().gamesUserName = "Ann";
    script().gamesUserId = "G-7";
    script().social = engine::SdkScript::SignIn::User;
    script().socialUserId = "fb-1";
  }
  // With a server: the test's end accepts the link.
  void connect() {
    net().RunNetworking();
    link->Accept();
    frames(1.0);
  }

  // Starts the services in `scene`'s state; with a server, over a loopback link that the test accepts.
  void start(const std::string& scene = "MainMenu", bool withServer = false) {
    auto& settings = tolvex::GameSettings::Current();
    settings.isUseServer = withServer;
    settings.connectionKey = "TQDOLy";
    settings.getIP = "127.0.0.1";
    settings.getPort = 5055;
    loadCanvas(scene);
    client().InitServices();
    if (withServer) {
      auto player = std::make_shared<tolvex::Player>(
          tolvex::Player::Default(engine::DateTime(2026, 5, 4, 10, 0, 0), tolvex::testing::SeededDraw(7)));
      player->uniqID = "P-123";
      tolvex::MM::PlayerManager().SetPlayer(player);
      link = std::make_shared<engine::LoopbackMessageLink>();
      net().UseLink(link);
    }
    tolvex::MM::StateManager().Load(false);
    tolvex::MM::StateManager().ChangeApplicationState(scene == "Tutorial"
                                                          ? tolvex::Enumerators::ApplicationState::STATE_TUTORIAL
                                                          : tolvex::Enumerators::ApplicationState::STATE_MAIN_MENU);
    frames(0.1);
  }
  void frames(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) frame();
  }

  static tolvex::ADManager& adService() { return dynamic_cast<tolvex::ADManager&>(tolvex::MM::AdManager()); }
  static tolvex::NetworkManager& net() { return dynamic_cast<tolvex::NetworkManager&>(tolvex::MM::NetworkManager()); }
  static std::shared_ptr<tolvex::Player> player() { return tolvex::MM::PlayerManager().Player(); }

  // What the client sent over the loopback link of that type, deciphered.
  std::vector<std::string> sentOfType(tolvex::NetMsg::MsgType type) const {
    const std::string mark = std::to_string(static_cast<int>(type)) + "\u25B2";
    std::vector<std::string> found;
    for (const auto& text : decipheredSent(*link))
      if (text.rfind(mark, 0) == 0) found.push_back(text);
    return found;
  }
  std::vector<std::string> linesWith(const std::string& part) const {
    std::vector<std::string> found;
    for (const auto& line : log.Lines())
      if (line.find(part) != std::string::npos) found.push_back(line);
    return found;
  }

  std::shared_ptr<CountingAdSdk> ads;
  std::shared_ptr<engine::LoopbackMessageLink> link;
};

}  // namespace nettest
