/*
 * Plays personal share trades by tapping through a chain of popups: the chooser, the buy or sell
 * slider, the trade step and the result. A test sets the player's cash first, then calls open(),
 * then taps the tile of stock 2. The slider popups keep the chosen amount in static fields, which
 * the tests read directly, while sent() takes the queued actions. Until sent(true) echoes them
 * back, a trade exists only as queued actions and the player's holding stays as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "IFCFixture.h"
#include "competitions/TRBuyPopUp.h"
#include "competitions/TRSellPopUp.h"
#include "content/MoneySpawner.h"
#include "core/IDataManager.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace competitionstest {
namespace {

using engine::UIInput;
using tolvex::TRBuyPopUp;
using tolvex::TRSellPopUp;

const std::string kChooser = "personaltradebuysellpopup/Panel_ClientBuySell/";
const std::string kBuy = "personaltradebuypopup/Panel_Buy/";
const std::string kSell = "personaltradesellpopup/Panel_Sell/";
const std::string kStep = "personaltradenextbuysellpopup/Panel_ClientBuySell/";
const std::string kTrade = kStep + "Panel_ButtonBuySell/Button_BuySell";
const std::string kResult = "personaltradeconfirmpopup/Panel_ClientBuySellLast/";

// The competition scene with the exchange open, stock 2 quoted at 30 and the player holding no real shares.
class TRTradePopUpsTest : public IFCTest {
 protected:
  // Call this after setting the cash and shares, so that the scene is entered with them in place.
  // The skip flag is put to false so that the invest-all question does not depend on stored data.
  void open() {
    clockAt(kOpen);
    quotes[2].price = 30;
    quotes[2].chance = -1.5f;
    player().vials = 30;
    tolvex::MM::DataManager().StorageData().isSkipInvestAllPersonalTrade = false;
    enterIFC();
  }
  // A tap that is not delivered is reported with its path and the test runs on, so later failures
  // may only follow from this one.
  static void tap(const std::string& path) {
    EXPECT_EQ(UIInput::Tap("Canvas/" + path), engine::UIInputResult::Delivered) << path;
  }
  static void slide(const std::string& path, float value) {
    EXPECT_EQ(UIInput::SetSliderValue("Canvas/" + path, value), engine::UIInputResult::Delivered) << path;
  }
  // Dereferences without a check, so the path must name an existing object that has a Slider.
  static engine::Slider& slider(const std::string& path) { return *at(path)->GetComponent<engine::Slider>(); }
  static bool sellOpen() { return at(kChooser + "Button_Sell")->GetComponent<engine::Button>()->Interactable(); }
  // The actions sent, with their parameters.
  std::vector<std::string> sent(bool echo) {
    std::vector<std::string> lines;
    // Actions taken here do not come up again, so an empty result means that the taps since the
    // last call sent nothing.
    for (const tolvex::SyncData& data : takeQueued(echo)) {
      std::string line = data.actionToInvoke;
      // An action without parameters is listed by its bare name.
      for (const std::string& param : data.actionParams.value_or(std::vector<std::string>{})) line += " " + param;
      lines.push_back(line);
    }
    return lines;
  }
  // The buy slider's maximum is built from this sum, not from the cash alone.
  static float buyingPower() {
    return player().netWorthCash + static_cast<float>(tolvex::MM::RealTimeStockManager().CheckItems());
  }
};

TEST_F(TRTradePopUpsTest, BuyAtTheMaximumWarnsOnceThenTradesOnceUntilTheEcho) {
  player().netWorthCash = 1000;
  open();
  tap(tile(2));
  EXPECT_EQ(plain(kChooser + "Text_AvgScore"), "0.00");
  EXPECT_EQ(plain(kChooser + "Text_TotalScore"), "$0");
  EXPECT_FALSE(sellOpen());
  tap(kChooser + "Button_Buy");
  // The change of -1.5 is printed without its sign, and the arrow object is inactive for it.
  EXPECT_EQ(plain(kBuy + "InnerPanelParent/Text_Change"), "1.50%");
  EXPECT_FALSE(at(kBuy + "InnerPanelParent/Image_Arrow")->ActiveSelf());
  // Only whole shares count, so the cast drops the fraction: a buying power of 1000 at 30 a share
  // would give 33 shares costing 990.
  const auto most = static_cast<float>(static_cast<uint64_t>(buyingPower() / 30.0f));
  EXPECT_EQ(slider(kBuy + "Slider").MaxValue(), most);
  slide(kBuy + "Slider", most);
  EXPECT_EQ(TRBuyPopUp::sharesCount, static_cast<uint64_t>(most));
  EXPECT_FLOAT_EQ(TRBuyPopUp::priceValue, most * 30.0f);

  // The first tap at the maximum without any real shares only asks.
  tap(kBuy + "Button_Buy");
  EXPECT_TRUE(shown("investingallpopup"));
  EXPECT_FALSE(shown("personaltradenextbuysellpopup"));
  // The question has been put once, so the same button now goes on to the trade step.
  tap(kBuy + "Button_Buy");
  ASSERT_TRUE(shown("personaltradenextbuysellpopup"));
  EXPECT_EQ(plain(kStep + "Text_BuySellShares"), "BUY " + std::to_string(static_cast<uint64_t>(most)) + " SHARES?");

  tap(kTrade);
  const std::string count = std::to_string(static_cast<uint64_t>(most));
  // The parameters are the stock index, the money, the share count and 1 for a purchase; a sale
  // ends in 0.
  EXPECT_EQ(sent(false), (std::vector<std::string>{"ChangeVials 3 0", "ChangeRTStocks 2 " +
                                                       tolvex::Parser::Parse(most * 30.0f) + " " + count + " 1"}));
  EXPECT_EQ(plain(kResult + "Text_BuySharesScore"), "YOU BOUGHT " + count + " SHARES");
  EXPECT_EQ(plain(kResult + "Text_Total"), "TOTAL INVESTED");
  // Nothing changes on the device before the echo; a second tap finds the buying power already spent.
  EXPECT_EQ(player().stocksRT[2].count, 0u);
  tap(kTrade);
  EXPECT_TRUE(shown("personaltradenextbuysellpopup/Panel_NotEnaughCash"));
  EXPECT_TRUE(sent(false).empty());

  // Reset here so that an id above 0 at the end can only come from bills spawned after this point.
  tolvex::MoneySpawner::SetNextId(0);
  tap(kResult + "Button_BuySell");
  // Closing the result also closes the popups that led to it, and the static price returns to 0.
  for (const char* popup : {"personaltradeconfirmpopup", "personaltradenextbuysellpopup", "personaltradebuypopup",
                            "personaltradebuysellpopup"})
    EXPECT_FALSE(shown(popup)) << popup;
  EXPECT_EQ(TRBuyPopUp::priceValue, 0.0f);
  frames(1.0);
  EXPECT_GT(tolvex::MoneySpawner::NextId(), 0) << "bills fly from the net worth to the tile";
}

TEST_F(TRTradePopUpsTest, ASaleIsCappedToTheHoldingNotAlreadyOnItsWayToBeSold) {
  player().netWorthCash = 100;
  // Fifteen shares bought at 20 and quoted at 30 show a gain of (30 - 20) * 15 = 150, while
  // selling them brings in 15 * 30 = 450.
  hold(2, 20, 15);
  open();
  tap(tile(2));
  EXPECT_EQ(plain(kChooser + "Text_AvgScore"), "20.00");
  EXPECT_EQ(plain(kChooser + "Text_TotalScore"), "+$150");
  ASSERT_TRUE(sellOpen());
  tap(kChooser + "Button_Sell");
  slide(kSell + "Slider", 15);
  EXPECT_FLOAT_EQ(TRSellPopUp::sellValue, 450.0f);
  tap(kSell + "Button_Sell");
  EXPECT_EQ(plain(kStep + "Text_TotalScore"), "+$150");
  tap(kTrade);
  tap(kTrade);  // before the echo the fifteen shares are already being sold
  EXPECT_EQ(sent(false), (std::vector<std::string>{"ChangeVials 3 0", "ChangeRTStocks 2 450 15 0"}));
  EXPECT_EQ(plain(kResult + "Text_Total"), "YOU MADE");
  EXPECT_EQ(plain(kResult + "Text_TotalScore"), "+$150");
  tap(kResult + "Button_Close");

  network.queued.clear();
  // The holding is emptied by hand and its price left at 20. The chooser must still show 0.00, so
  // the average depends on the count and not on the stored price alone.
  player().stocksRT[2].count = 0;
  player().stocksRT[2].price = 20;
  // The fields were written directly, so the change event has to be raised by hand.
  tolvex::MM::RealTimeStockManager().ChangeStocks().Raise();
  tap(tile(2));
  EXPECT_EQ(plain(kChooser + "Text_AvgScore"), "0.00");
  EXPECT_EQ(colorOf(kChooser + "Text_TotalScore"), engine::Color::White());
  EXPECT_FALSE(sellOpen());
}

TEST_F(TRTradePopUpsTest, TheEchoBooksTheTradeAndAClosedExchangeRefusesTheChain) {
  player().netWorthCash = 1000;
  hold(2, 20, 5);
  open();
  tap(tile(2));
  tap(kChooser + "Button_Buy");
  slide(kBuy + "Slider", 10);
  tap(kBuy + "Button_Buy");  // shares held: no question
  tap(kTrade);
  EXPECT_EQ(sent(true).size(), 2u);
  // The echo adds 5 + 10 = 15 shares. The stored price becomes that of the latest purchase, 30,
  // and not the weighted average, which would be (5 * 20 + 10 * 30) / 15 = 26.67.
  EXPECT_EQ(player().stocksRT[2].count, 15u);
  EXPECT_FLOAT_EQ(player().stocksRT[2].price, 30.0f);
  EXPECT_FLOAT_EQ(player().netWorthCash, 700.0f);
  tap(kResult + "Button_Close");

  // The chain opened before the close trades nothing after it.
  tap(tile(2));
  tap(kChooser + "Button_Sell");
  slide(kSell + "Slider", 15);
  tap(kSell + "Button_Sell");
  // The clock moves on while the trade step is already open, so the trade button itself has to
  // refuse, not just the popups that lead to it.
  clockAt({2026, 5, 4, 21, 0, 0});
  tap(kTrade);
  EXPECT_TRUE(sent(false).empty());
  EXPECT_FALSE(shown("personaltradeconfirmpopup"));
  tap(kStep + "Button_Close");
  tap(kSell + "Button_Close");
  // The chooser is still open from before the close, and its Buy button has to refuse as well.
  tap(kChooser + "Button_Buy");
  EXPECT_FALSE(shown("personaltradebuypopup"));
}

}  // namespace
}  // namespace competitionstest
