#include <gtest/gtest.h>

#include <string>

#include "OfflineGame.h"

namespace {

// The offline game from the main menu past the home screen's first visit, played by the text front-end with taps
// alone.
class TradeWheelFrontEndTest : public apptest::OfflineGame {
 protected:
  void SetUp() override {
    start("MainMenu");
    getThroughTheFirstVisit();
  }
};

// A client spin as a player reaches it: the first client's card leads to the inbox while his bonus e-mail waits,
// OPEN shows his message and its Trade button opens the wheel for him; the next-item offer is closed, a stake is
// set on a tile, Invest spins, and the result shows.
TEST_F(TradeWheelFrontEndTest, AScriptPlaysAWholeSpinFromTheMainMenu) {
  const std::string page = "Canvas/tradewheelpage/";
  const std::string kOpen =
      "Canvas/messagespage/ScrollRect_Messages/Panel_MessageItemContainer/Panel_EmailItem/Panel_NewMessage/Button_Open";
  const std::string out = play("wait 3\ntap 3\nwait 1\ntap " + kOpen + "\ntap Canvas/clientmessagepopup/Message_Container/Button_Trade\n"
                               "wait 3\ntap Canvas/niceinvestingpopup/Button_Close\ntap " + page +
                               "Panel_Logo0/Panel_Logo\nwait 1.5\nslide " + page +
                               "Panel_ClientInvestment/Panel_Buy/Slider 200\ntap " + page +
                               "Panel_ClientInvestment/Panel_Buy/Button_Buy\ntap " + page +
                               "InvestButtonParent/Button_Invest\nwait 0.5\nwait 6\n");
  EXPECT_NE(after(out, "wait 1").find("I have a bonus for you!"), std::string::npos) << out;
  const std::string wheel = after(out, "tap Canvas/niceinvestingpopup/Button_Close");
  EXPECT_NE(wheel.find("=== TradeWheel "), std::string::npos) << out;
  EXPECT_NE(wheel.find("\n  Bob\n"), std::string::npos) << "the wheel plays for the client tapped: " << wheel;
  EXPECT_NE(wheel.find("WHEEL AT 0.0: SLOT 0 "), std::string::npos) << wheel;
  EXPECT_NE(wheel.find("MY STOCKS\n  $0\n"), std::string::npos) << "the my-stocks tile is filled: " << wheel;
  EXPECT_NE(wheel.find("LOW\n"), std::string::npos) << "the tiles show their risk: " << wheel;
  EXPECT_NE(wheel.find("button \"INVEST\"  Canvas/tradewheelpage/InvestButtonParent/Button_Invest"), std::string::npos);

  const std::string staking = after(out, "wait 1.5");
  EXPECT_NE(staking.find("HOW MUCH DO YOU WANT TO INVEST?"), std::string::npos) << staking;
  EXPECT_NE(staking.find("slider 0 (0.."), std::string::npos) << staking;

  // The slider counts ten-thousandths of Bob's 5,000: 200 of them stake 100 on the 50 % tile, which would pay 200.
  const std::string slid = after(out, "slide " + page + "Panel_ClientInvestment/Panel_Buy/Slider 200");
  EXPECT_NE(slid.find("  50%\n  1 - 2\n  $100\n  $200\n"), std::string::npos) << slid;
  const std::string bought = after(out, "tap " + page + "Panel_ClientInvestment/Panel_Buy/Button_Buy");
  EXPECT_NE(bought.find("]\n  100\n  200\n  [tile_frame]\n"), std::string::npos) << "the first tile shows its stake: " << bought;

  const std::string spinning = after(out, "wait 0.5");
  EXPECT_NE(spinning.find("WHEEL SPINNING"), std::string::npos) << spinning;
  EXPECT_NE(spinning.find("sound: Release_and_Spin_Start"), std::string::npos) << spinning;

  const std::string result = after(out, "wait 6");
  EXPECT_NE(result.find("WHEEL AT "), std::string::npos) << result;
  EXPECT_NE(result.find("sound: Wheel_Spin_Ding"), std::string::npos) << result;
  EXPECT_NE(result.find("CURRENT\n"), std::string::npos) << "the account value bubble shows the result: " << result;
  EXPECT_NE(result.find("LOW\n"), std::string::npos) << "the settled tiles show their risk again: " << result;
  EXPECT_EQ(result.find("[goldie_neutral]"), std::string::npos) << "the assistant reacts to the result: " << result;
  // The stake of 100 is lost (5,000 to 4,900: -2 %) or won back twice (5,100: +2 %), and the sounds follow it.
  const bool lost = result.find("  CURRENT\n  ACCOUNT\n  VALUE\n  $4, 900\n") != std::string::npos;
  const bool won = result.find("  CURRENT\n  ACCOUNT\n  VALUE\n  $5, 100\n") != std::string::npos;
  ASSERT_NE(lost, won) << result;
  const std::size_t chart = result.find(lost ? "sound: Client_Chart_Fall_Short\n" : "sound: Client_Chart_Rising_Short\n");
  ASSERT_NE(chart, std::string::npos) << result;
  EXPECT_NE(result.find(lost ? "sound: Small_Investment_Loss\n" : "sound: Small_Investment\n", chart), std::string::npos)
      << "the investment effect after the chart: " << result;
}

// The contest from the main menu by taps alone: the strip's contest card opens the wheel in contest mode, the
// next-item offer is closed, a stake is set and spun; one contest spin is spent and the contest cash moves.
TEST_F(TradeWheelFrontEndTest, AContestSpinFromTheMainMenuByTapsAlone) {
  const std::string page = "Canvas/tradewheelpage/";
  const std::string out = play("wait 3\ntap 2\nwait 2.5\ntap Canvas/niceinvestingpopup/Button_Close\ntap " + page +
                               "Panel_Logo0/Panel_Logo\nslide " + page +
                               "Panel_ClientInvestment/Panel_Buy/Slider 20000\ntap " + page +
                               "Panel_ClientInvestment/Panel_Buy/Button_Buy\ntap " + page +
                               "InvestButtonParent/Button_Invest\nwait 6\n");
  const std::string wheel = after(out, "wait 2.5");
  EXPECT_NE(wheel.find("=== TradeWheel "), std::string::npos) << out;
  EXPECT_NE(wheel.find("SPINS\n  REMAINING\n  5\n  $100, 000\n"), std::string::npos) << wheel;
  const std::string result = after(out, "wait 6");
  EXPECT_NE(result.find("sound: Wheel_Spin_Ding"), std::string::npos) << result;
  const std::size_t spins = result.find("SPINS\n  REMAINING\n  4\n  $");
  ASSERT_NE(spins, std::string::npos) << result;
  EXPECT_EQ(result.find("SPINS\n  REMAINING\n  4\n  $100, 000\n"), std::string::npos) << "the cash moved: " << result;
}

// The whole contest cash staked: the careful popup stands over the wheel, so INVEST is not among the actions, a
// tap where it lies lands on the popup's dimmed background (which closes it) and the wheel does not spin.
TEST_F(TradeWheelFrontEndTest, InvestCannotBePressedUnderTheCarefulPopup) {
  const std::string page = "Canvas/tradewheelpage/";
  const std::string invest = "tap " + page + "InvestButtonParent/Button_Invest";
  const std::string buy = "tap " + page + "Panel_ClientInvestment/Panel_Buy/Button_Buy";
  const std::string out = play("wait 3\ntap 2\nwait 2.5\ntap Canvas/niceinvestingpopup/Button_Close\ntap " + page +
                               "Panel_Logo0/Panel_Logo\nslide " + page + "Panel_ClientInvestment/Panel_Buy/Slider 200000\n" +
                               buy + "\n" + invest + "\nwait 6\n");
  const std::string careful = after(out, buy);
  ASSERT_NE(careful.find("YOU ARE ABOUT TO INVEST ALMOST ALL THE MONEY."), std::string::npos) << out;
  EXPECT_EQ(careful.find("InvestButtonParent/Button_Invest"), std::string::npos) << "INVEST is no action: " << careful;
  EXPECT_NE(careful.find("button \"Got it\"  Canvas/investingallpopup/Button_GotIt"), std::string::npos) << careful;

  const std::string tapped = after(out, invest);
  EXPECT_NE(tapped.find(page + "InvestButtonParent/Button_Invest: covered by Canvas/investingallpopup/Image_BackFade\n"),
            std::string::npos)
      << tapped;
  EXPECT_EQ(tapped.find("CAREFUL!"), std::string::npos) << "the tap on the dimmed background closed the popup";
  const std::string after6 = after(out, "wait 6");
  EXPECT_EQ((tapped + after6).find("WHEEL SPINNING"), std::string::npos) << out;
  EXPECT_EQ((tapped + after6).find("sound: Release_and_Spin_Start"), std::string::npos) << out;
  EXPECT_NE(after6.find("SPINS\n  REMAINING\n  5\n"), std::string::npos) << "no contest spin was spent: " << after6;
}

}  // namespace
