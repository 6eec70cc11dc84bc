#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "OfflineGame.h"
#include "TourCommands.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/MM.h"
#include "core/Utilites.h"
#include "player/Player.h"

namespace {

using tolvex::MM;

const std::string kStrip = "Canvas/mainmenupage/Panel_BtmInfo/ScrollRect_BtmInfo/Content/Panel_Client/";

std::string netWorth(uint64_t value) { return "  $" + tolvex::Utilites::FormatLargeNumbers(value, true, 2, 0) + "\n"; }

class HomeFirstVisitFrontEndTest : public apptest::OfflineGame {};

// A fresh offline start plays the offline first-run tour into the home screen: the new season's popup, the two
// hints, the gift of FC and the help popup, then the car's slot lights, its purchase counts the net worth up by the car's price, and Bob's commission is collected
// from the strip (the first touch on the home screen gives him 40.5 to collect).
TEST_F(HomeFirstVisitFrontEndTest, AFreshStartReachesHomeUpgradesTheCarAndCollectsCommission) {
  start("Splash");
  bool gave = false;
  uint64_t cash = 0;
  const auto giveCommission = [&] {
    if (gave || MM::StateManager().AppState() != tolvex::Enumerators::ApplicationState::STATE_MAIN_MENU) return false;
    gave = true;
    const std::shared_ptr<tolvex::Player> player = MM::PlayerManager().Player();
    player->clients[0].cashToCollect = 40.5f;
    cash = player->tolvexCash;
    return false;
  };
  const std::string buy = "tap Canvas/nextvanityitempopup/Panel_Container/Button_Buy";
  // The touch that closes the new season's popup moves the first hint on too; the next touch ends the second.
  const std::string season = "tap Canvas/nextseasonpopup/Panel_Center/Button_OK";
  // The dollar is tapped by its number (where the strip has moved the card does not matter here).
  const std::string dollar = "tap Dolar  " + kStrip + "Panel_Client/Panel_Opened/Image_Dolar\n";
  const std::string collect = "tap 3";
  // The car's price brings the net worth to Margaret's: her new-client popup stands over the home screen until a tap.
  const std::string welcome = "tap Canvas/newclientopenedpopup/Image_BackFade";
  const std::string out = withoutPlaces(play(apptest::TourCommands("offline-first-run.tour") +
                                   "wait 8\n" + season + "\ntap\n"
                                   "tap Canvas/freefcpopup/Panel_Center/Button_Collect\n"
                                   "tap Canvas/tutorpopup/Panel_Tutor/Panel_View/Button_Close\n"
                                   "tap Canvas/mainmenupage/Panel_InfoCar/Button_New\n" +
                                   buy + "\nwait 4\n" + welcome + "\n" + collect + "\nwait 1\n",
                               giveCommission, 0.5));
  const std::shared_ptr<tolvex::Player> player = MM::PlayerManager().Player();
  ASSERT_TRUE(player);
  EXPECT_EQ(player->CarLevel, 1);
  const int32_t carPrice = 1'000;
  const auto now = static_cast<uint64_t>(player->netWorthCash) + 25 + 525 + carPrice + 100 + 1'100 + 250;

  const std::string home = after(out, "wait 8", out.find("> tap Canvas/savedatapopup"));
  EXPECT_NE(home.find("\nmainmenupage\n"), std::string::npos) << out;
  const std::string hint = after(out, season);
  EXPECT_NE(hint.find("TRADE YOUR OWN STOCKS HERE"), std::string::npos) << out;
  const std::string lit = after(out, "tap Canvas/mainmenupage/Panel_InfoCar/Button_New");
  EXPECT_NE(lit.find("\nnextvanityitempopup\n"), std::string::npos) << out;
  EXPECT_NE(lit.find(netWorth(now - carPrice)), std::string::npos) << lit;
  const std::string counted = after(out, "wait 4", out.find("> " + buy));
  EXPECT_NE(counted.find(netWorth(now)), std::string::npos) << counted;
  EXPECT_NE(counted.find("  $ " + tolvex::Utilites::FormatLargeNumbers(525 + carPrice, false, 1, 0) + "\n"),
            std::string::npos)
      << "the car slot's value: " << counted;
  EXPECT_NE(counted.find("\nnewclientopenedpopup\n"), std::string::npos) << counted;
  EXPECT_NE(after(out, welcome).find("\n  3  " + dollar), std::string::npos) << after(out, welcome);
  EXPECT_TRUE(gave);
  EXPECT_EQ(player->tolvexCash, cash - carPrice + 40);
  EXPECT_EQ(after(out, collect).find(dollar), std::string::npos) << out;
}

}  // namespace
