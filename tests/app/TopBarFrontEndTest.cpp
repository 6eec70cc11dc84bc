#include <gtest/gtest.h>

#include <string>

#include "OfflineGame.h"

namespace {

class TopBarFrontEndTest : public apptest::OfflineGame {
 protected:
  void SetUp() override {
    start("MainMenu");
    getThroughTheFirstVisit();
  }
};

// The top bar over the home screen: its counters, and each of its buttons as an action leading where it should.
TEST_F(TopBarFrontEndTest, TheBarShowsItsCountersAndItsButtonsLeadOn) {
  const std::string bar = "Canvas/mainpopup/";
  const std::string cash = "tap " + bar + "Panel_TolvexCash/Button";
  const std::string standings = "tap " + bar + "Panel_PlayerRank/Panel_Back/Button_Standings/RulesButton";
  const std::string store = "tap " + bar + "Panel_FC/Panel_GetFC";
  const std::string crown = "tap " + bar + "Panel_Crown/Button_GetCrown/Button_Plus";
  // The first visit (the bar hidden under its hints) is over, and its gift of 10 FC collected.
  // Each popup the bar opens stands over it, and is closed before the next button.
  const std::string out = play(cash + "\nwait 1\n" + standings + "\ntap Canvas/mystocksstandingspopup/Panel_Back/Button_Close\n" +
                               store + "\ntap Canvas/storepopup/Button_Close\n" + crown + "\nwait 2\n");
  const std::string home = out.substr(0, out.find("\n> "));
  EXPECT_NE(home.find("\nmainpopup\n  [bonus_tolvex_cash]\n  2, 000\n  +\n  CROWNS\n  0\n  [bonus_fc]\n  FC\n  35\n"
                      "  [bonus_vials]\n  VIALS\n  10/10\n"),
            std::string::npos)
      << out;
  EXPECT_NE(home.find("button TolvexCash  " + bar + "Panel_TolvexCash/Button\n"), std::string::npos) << home;
  EXPECT_NE(home.find("button \"+\"  " + bar + "Panel_Crown/Button_GetCrown/Button_Plus\n"), std::string::npos);
  EXPECT_NE(home.find("button \"FC\"  " + bar + "Panel_FC/Panel_GetFC\n"), std::string::npos);
  EXPECT_EQ(home.find("MY STOCKS RANK"), std::string::npos) << "the rank waits for its turn";

  EXPECT_NE(after(out, "wait 1").find("\nmainpopup\n  MY STOCKS RANK\n  #1\n  STANDINGS\n"), std::string::npos) << out;
  EXPECT_NE(after(out, standings).find("\nmystocksstandingspopup\n"), std::string::npos) << out;
  EXPECT_NE(after(out, store).find("\nstorepopup\n"), std::string::npos) << out;
  EXPECT_NE(after(out, "wait 2").find("\nlegendspage\n"), std::string::npos) << out;
}

}  // namespace
