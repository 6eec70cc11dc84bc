/*
 * Plays a short script of commands through the text front end against an offline game and checks
 * the printed screens and the player's fc. The onTap hook counts the touches and, on two of them,
 * fills the contest result popup with data made here; the touches between go on to the popup's
 * buttons. The data directory and the settings instance are set through static calls before the
 * engine and the host are built, and cleared after both are gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "DataDirectory.h"
#include "TextFrontEnd.h"
#include "competitions/ContestResultPopUp.h"
#include "core/IPlayerManager.h"
#include "core/ITimerManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "engine/DataDirectory.h"
#include "engine/Engine.h"
#include "engine/FakeHttpClient.h"
#include "engine/SettingsStore.h"
#include "game/GameHost.h"
#include "player/ClaimMessage.h"
#include "player/Player.h"
#include "player/TournamentMessage.h"
#include "support/LoopbackConfiguration.h"

namespace {

using tolvex::TournamentPrize;
using tolvex::Enumerators::TournamentPrizeType;

// The offline game in the main-menu scene: the player claims a contest prize, then copies a won gift card's code.
// The two touches that hit nothing (the first and the third) open the popup the inbox would open.
TEST(ContestFrontEndTest, AScriptClaimsAPrizeAndCopiesAGiftCardCode) {
  apptest::DataDirectory data;
  engine::DataDirectory::Set(data.Path());
  auto settings = std::make_unique<engine::SettingsStore>(engine::DataDirectory::File("settings"));
  // SetInstance gets a raw pointer, so settings keeps the ownership and must outlive the engine
  // and the host.
  engine::SettingsStore::SetInstance(settings.get());
  engine::EngineOptions engineOptions;
  engineOptions.assetsDirectory = TOLVEX_ASSETS_DIR;
  auto eng = std::make_unique<engine::Engine>(engineOptions);
  tolvex::ConfigurationOptions configuration;
  configuration.offline = true;
  configuration.configFile = testsupport::kLoopbackConfiguration;
  auto host = std::make_unique<tolvex::GameHost>(*eng, configuration, std::make_shared<engine::FakeHttpClient>());
  eng->LoadFirstScene("MainMenu");

  int touches = 0;
  uint64_t fc = 0;
  const auto popup = [] {
    // The cast gives null when GetElement returns null or an element of another type; the hook
    // then refuses the touch without counting it.
    return std::dynamic_pointer_cast<tolvex::ContestResultPopUp>(
        tolvex::MM::UIManager().GetElement(tolvex::Enumerators::UIElementEnum::POPUP_CONTEST_RESULT));
  };
  tolvex::FrontEndOptions options;
  options.settleSeconds = 0;
  options.onTap = [&] {
    if (popup() == nullptr) return false;
    ++touches;
    const std::shared_ptr<tolvex::Player> player = tolvex::MM::PlayerManager().Player();
    if (touches == 1) {
      // Read before the claim, so that the check at the end measures a gain of exactly 15.
      fc = player->fc;
      auto result = player->globalMassagesPack.packOfTournamentMessages.front();
      result->Rank = "2";
      result->AndroidPrize = TournamentPrize(TournamentPrizeType::FC, 15);
      popup()->SetInfo(result, false);
    } else if (touches == 3) {
      auto claim = std::make_shared<tolvex::ClaimMessage>(TournamentPrize(TournamentPrizeType::GiftCard, 25),
                                                          std::string("1"), std::nullopt, engine::DateTime(2021, 3, 7),
                                                          tolvex::MM::TimerManager().ServerTime());
      claim->Code = "GIFT-7781";
      claim->Url = "https://cards.example/redeem";
      popup()->SetInfo(claim);
    }
    // Touches 2 and 4 are counted too, but false lets them through to Button_Claim and
    // Button_Copy.
    return touches == 1 || touches == 3;
  };
  const std::string claim = "tap Canvas/contestresultpopup/WinContainer/Button_Claim";
  const std::string copy = "tap Canvas/contestresultpopup/CodeRecievedContainer/Button_Copy";
  std::istringstream in("wait 3\ntap\n" + claim + "\ntap\n" + copy + "\n");
  std::ostringstream out, err;
  {
    // The inner block ends the front end, which was given the engine by reference, before
    // eng.reset() below.
    tolvex::TextFrontEnd frontEnd(*eng, options);
    EXPECT_EQ(frontEnd.Run(in, out, err), 0) << err.str();
  }
  const std::string text = out.str();
  EXPECT_NE(text.find("2nd place"), std::string::npos) << text;
  EXPECT_NE(text.find("PRIZE CLAIMED!"), std::string::npos) << text;
  EXPECT_EQ(tolvex::MM::PlayerManager().Player()->fc, fc + 15);
  EXPECT_NE(text.find("$25 GIFT CARD"), std::string::npos) << text;
  EXPECT_NE(text.find("clipboard: GIFT-7781"), std::string::npos) << text;

  // The host was built on *eng, so it has to go first.
  host.reset();
  eng.reset();
  engine::SettingsStore::SetInstance(nullptr);
  engine::DataDirectory::Set("");
}

}  // namespace
