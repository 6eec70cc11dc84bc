/*
 * Drives the personal-trade page of an offline game and the popups around it, setting the player's
 * shares, cash, news and flags by hand and reading the result from the scene objects. A test
 * either starts in the page's own scene with openPage or comes through the main menu and chooser
 * with enterFromMainMenu, which can prepare state before the page is shown. Changes to stocks
 * reach the page only after refresh, which hold calls itself. Two tests play a script instead and
 * search its printed output. The static flags of the next-item offer outlive a game, so the
 * fixture sets them before and after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "OfflineGame.h"
#include "content/Item.h"
#include "core/IDataManager.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/ITradeWheelManager.h"
#include "core/MM.h"
#include "engine/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/UILineRenderer.h"
#include "player/New.h"
#include "player/Player.h"
#include "player/Tournament.h"
#include "player/IStockMarketManager.h"
#include "trading/PersonalTradePage.h"
#include "trading/StockPanel.h"
#include "wheel/NiceInvestingPopUp.h"

namespace {

using engine::Color;
using tolvex::PersonalTradePage;
using tolvex::Enumerators::ApplicationState;

constexpr Color kGreen = Color::Green();
constexpr Color kRed = Color::Red();
constexpr Color kWhite = Color::White();
constexpr Color kYellow = Color::Yellow();
// Strings in one file are initialised from top to bottom, and the ones below are built from this
// one, so it has to stay above them.
const std::string kPage = "Canvas/personaltradepage/";
const std::string kSummary = kPage + "Panel_MyStocks/";
const std::string kGraph = kPage + "Panel_News/Graph";
const std::string kHome = "Canvas/mainmenupage/Button_BuySellInvest";
const std::string kChooser = "Canvas/tradestockspopup/";

// Lets the case tables hold colours as words and makes a failed comparison readable. The match is
// exact, and a colour outside the list becomes "other", so two different unlisted colours look the
// same here.
std::string colourName(Color c) {
  if (c == kGreen) return "green";
  if (c == kRed) return "red";
  if (c == kWhite) return "white";
  if (c == kYellow) return "yellow";
  if (c == tolvex::StockPanel::yellowColor) return "label yellow";
  return "other";
}

class PersonalTradeFrontEndTest : public apptest::OfflineGame {
 protected:
  // The run-long flags of the next-item offer start as a new run has them.
  void SetUp() override {
    // False lets the page make its offer, and true on the next line lets the offer's popup open.
    // The next-item test flips each of them to see the other outcome.
    PersonalTradePage::isNextItemWasShown = false;
    tolvex::NiceInvestingPopUp::isShow = true;
  }
  // The game is torn down first and the flags are put back afterwards, so that nothing the closing
  // game does to them carries over into another test of the same process.
  void TearDown() override {
    OfflineGame::TearDown();
    SetUp();
  }
  // From the main menu through the chooser to the personal-trade page; `before` runs in the main menu.
  template <class F>
  void enterFromMainMenu(F before) {
    // start first stops a game that is still running, so a loop over cases can call this helper
    // again and again. The static offer flags are not reset between such calls.
    start("MainMenu");
    run(3.0);
    // Runs when the menu is up but the page has not been shown yet, for state that the page looks
    // at on being shown. It comes after start, which replaces the player and the settings store.
    before();
    tap(kHome);
    tap(kChooser + "Button_TradeMy");
    run(3.0);
    ASSERT_TRUE(at("Canvas/personaltradepage")->ActiveSelf());
  }
  // The player's news: `count` broken items of stocks 0, 1, 2, ... and the pending one last.
  static void news(std::size_t count) {
    std::vector<tolvex::New>& items = player().news;
    // A copy, because clear would destroy the element behind a reference. The list must not be
    // empty here, as back needs an element.
    const tolvex::New pending = items.back();
    items.clear();
    // With a count of 12 this makes 11 broken items, and the pending one brings the list to 12.
    // Adding to i instead of subtracting from count keeps a count of 0 from wrapping round; 0 and
    // 1 both leave just the pending item.
    for (std::size_t i = 0; i + 1 < count; ++i) {
      tolvex::New item;
      // Keeps the stock numbers within 0 to 10, the numbers of the page's eleven tiles.
      item.stockID = static_cast<int32_t>(i % 11);
      item.isGood = i % 2 == 0;
      // Hours before now, oldest first: of 12 entries item 0 is 12 hours old and item 10 is 2
      // hours old. The newest broken item therefore stands at count - 2, right before the pending
      // one.
      item.appearTime = tolvex::MM::TimerManager().ServerTime() - engine::TimeSpan(static_cast<int>(count - i), 0, 0);
      items.push_back(item);
    }
    items.push_back(pending);
  }
  // The personal-trade page shown, with the market standing still.
  void openPage() {
    // Starts in the page's own scene, without the main menu or the chooser, for tests that change
    // state only after the page is up.
    start("PersonalTrade");
    run(3.0);
    ASSERT_NE(at("Canvas/personaltradepage"), nullptr);
    ASSERT_TRUE(at("Canvas/personaltradepage")->ActiveSelf());
  }
  // Refers into the running game, so ask for it again after a new start instead of keeping the
  // reference.
  static tolvex::Player& player() { return *tolvex::MM::PlayerManager().Player(); }
  static tolvex::IStockMarketManager& market() { return tolvex::MM::StockMarketManager(); }
  // Only stock 0 is held, `count` shares at `price` bought at `avg`; the market tells the page at once.
  static void hold(uint64_t count, float price, float avg) {
    // With every other holding at zero, the page's totals come from stock 0 alone and can be
    // worked out from the three arguments.
    for (tolvex::Stock& stock : player().stocks) stock.sharesCount = 0;
    tolvex::Stock& stock = player().stocks[0];
    stock.sharesCount = count;
    stock.sharesPrice = price;
    stock.sharesAVG = avg;
    refresh();
  }
  // Recalculates before it announces, so that whoever listens for the change finds the new
  // figures. Call it after writing to a stock directly; hold already does so.
  static void refresh() {
    market().CalcStocks();
    market().InvokeChangeStocks();
  }
  static Color textColour(const std::string& path) { return at(path)->GetComponent<engine::Text>()->GetColor(); }
  static Color imageColour(const std::string& path) { return at(path)->GetComponent<engine::Image>()->GetColor(); }
  static std::string sprite(const std::string& path) { return at(path)->GetComponent<engine::Image>()->ShownSprite(); }
  static float y(const std::string& path) { return at(path)->transform().anchoredPosition.y; }
};

TEST_F(PersonalTradeFrontEndTest, HoldingsSummaryShowsValueChangeAndPercent) {
  openPage();
  struct Case {
    uint64_t count;
    float price, avg;
    const char *value, *change, *percent, *colour;
    bool arrow;
    float arrowTurn;
  };
  // The percentage is taken on the cost and printed without a sign: 12.5 against 10 gives 25.00%,
  // 8 against 10 gives 20.00%, and only colour and arrow tell gain from loss. Shares that cost
  // nothing show their full value as gain but 0.00%, as there is no cost to divide by.
  const std::vector<Case> cases = {
      {0, 10.0f, 0.0f, "$0", "$0", "0.00%", "white", false, 0},
      {100, 12.5f, 10.0f, "$1,250", "+$250", "25.00%", "green", true, 0},
      {100, 8.0f, 10.0f, "$800", "-$200", "20.00%", "red", true, 180},
      {100, 10.0f, 10.0f, "$1,000", "$0", "0.00%", "white", false, 0},
      {100, 5.0f, 0.0f, "$500", "+$500", "0.00%", "green", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " at " + std::to_string(c.price) + " avg " + std::to_string(c.avg));
    hold(c.count, c.price, c.avg);
    EXPECT_EQ(text(kSummary + "Text_MyStocksScore"), c.value);
    EXPECT_EQ(text(kSummary + "Text_MyStocksPlusScore"), c.change);
    EXPECT_EQ(text(kSummary + "Text_MyStoksPersent"), c.percent);
    for (const char* part : {"Text_MyStocksScore", "Text_MyStocksPlusScore", "Text_MyStoksPersent"})
      EXPECT_EQ(colourName(textColour(kSummary + part)), c.colour) << part;
    EXPECT_EQ(colourName(at(kSummary + "Text_MyStocksScore")->GetComponent<engine::Outline>()->EffectColor()), c.colour);
    EXPECT_EQ(at(kSummary + "Image_Arrow")->ActiveSelf(), c.arrow);
    // The turn is compared only while the arrow shows; the rows without an arrow make no claim
    // about it.
    if (c.arrow) {
      EXPECT_EQ(at(kSummary + "Image_Arrow")->transform().localEulerAngles.x, c.arrowTurn);
    }
  }
  // The last row left a gain behind, so the holding is emptied again before the graph's bubbles
  // are checked for zero amounts and for the resting height.
  hold(0, 10.0f, 0.0f);
  EXPECT_EQ(text(kGraph + "/StartBubble/StartBubble/StartValueIndicatorParent/StartValueIndicator/Text_StartValue"),
            "COST\n$0");
  EXPECT_EQ(text(kGraph + "/EndBubble/AccountValueIndicatorParent/AccountValueIndicator/AccountValueAmount"),
            "CURRENT\nACCOUNT\nVALUE\n$0");
  EXPECT_EQ(y(kGraph + "/EndBubble"), 0.0f);
}

TEST_F(PersonalTradeFrontEndTest, GraphGainChoosesMoodHatGraphPictureAndEndPoint) {
  openPage();
  const std::string goldie = kPage + "Panel_Goldie/Image/Image_Goldie";
  const engine::Vector3 hat = PersonalTradePage::HatPosition;
  const engine::Vector3 hatLow = PersonalTradePage::HatPositionLargeLoss;
  // 100 shares of stock 0, so that the gain J = (price - avg) / price.
  struct Case {
    float price, avg;
    const char *mood, *graph;
    engine::Vector3 hat;
    float end;
  };
  // The order of the rows matters: J = -3 leaves the mood as it was, and "goldie_gain" is expected
  // there only because the row above set it. The graph picture changes between 0.34 and 0.35. The
  // end point follows J but stops at -0.6, so -0.75 and -3 both end there while -0.5 is drawn as
  // it is.
  const std::vector<Case> cases = {
      {2, 1, "goldie_large_gain", "graph_gain", hat, 0.5f},        // J = 0.5
      {4, 3, "goldie_gain", "graph_neutral", hat, 0.25f},         // J = 0.25
      {1, 4, "goldie_gain", "graph_loss", hat, -0.6f},            // J = -3 keeps the mood
      {4, 5, "goldie_loss", "graph_neutral", hat, -0.25f},        // J = -0.25
      {4, 7, "goldie_large_loss", "graph_loss", hatLow, -0.6f},   // J = -0.75
      {2, 3, "goldie_loss", "graph_loss", hat, -0.5f},            // J = -0.5
      {20, 13, "goldie_gain", "graph_gain", hat, 0.35f},          // J = 0.35
      {50, 33, "goldie_gain", "graph_neutral", hat, 0.34f},       // J = 0.34
      {10, 10, "goldie_neutral", "graph_neutral", hat, 0.0f},     // J = 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.price) + " bought at " + std::to_string(c.avg));
    hold(100, c.price, c.avg);
    EXPECT_EQ(sprite(goldie), c.mood);
    EXPECT_EQ(at(goldie + "/Image_HatNewYear")->transform().localPosition, c.hat);
    EXPECT_EQ(sprite(kPage + "Panel_News/GraphParent/Graph"), c.graph);
    // The bubble stands at the same fraction of TopBubblePos as the line's end point: J = 0.25
    // puts it a quarter of the way up, and a loss puts it below zero.
    EXPECT_FLOAT_EQ(y(kGraph + "/EndBubble"), c.end * PersonalTradePage::TopBubblePos);
    const auto& points = at(kGraph)->GetComponent<engine::UILineRenderer>()->Points();
    // Stops the test before the two points are indexed if the line has any other number of them.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(points[1].x, 1.0f);
    EXPECT_FLOAT_EQ(points[1].y, c.end);
  }
  // Sets the large-loss mood first, J being -0.75, so that the next call has something to leave in
  // place. After the neutral last row alone, a mood that was kept could not be told from one that
  // was reset.
  hold(100, 4, 7);
  hold(0, 4, 0);
  EXPECT_EQ(sprite(goldie), "goldie_large_loss") << "nothing held leaves the mood";
  EXPECT_EQ(sprite(kPage + "Panel_News/GraphParent/Graph"), "graph_neutral");
  EXPECT_EQ(y(kGraph + "/EndBubble"), 0.0f);
}

TEST_F(PersonalTradeFrontEndTest, NextItemMarkerStandsAtTheShareOfThePriceStillMissing) {
  openPage();
  // Belongs to the player of the running game, so it is read after the page is open.
  const tolvex::Item* next = tolvex::MM::PlayerManager().NextItem();
  ASSERT_NE(next, nullptr);
  const auto price = static_cast<uint64_t>(next->price);
  ASSERT_EQ(price % 4, 0u) << "the cases below split the price in quarters";
  struct Case {
    uint64_t cash, costShares;  // shares of stock 0 at a price and cost of 1 each
    float height;
  };
  // The height is the missing part of the price, never below zero, with cash and shares counted
  // together. For a price of 1000, 250 in cash and 250 in shares leave half missing, so 0.5; 2000
  // in cash and 1000 in shares are more than enough, so 0.
  const std::vector<Case> cases = {
      {0, 0, 1.0f}, {price / 2, 0, 0.5f}, {price / 4, price / 4, 0.5f}, {price, 0, 0.0f}, {2 * price, price, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cash) + " cash, " + std::to_string(c.costShares) + " at cost");
    // Cash is set before hold, whose refresh makes the page work out the marker; the other way
    // round the marker would still stand for the previous row's cash.
    player().tolvexCash = c.cash;
    // Price and cost are both 1, so the number of shares is also their worth and there is no gain
    // or loss to disturb the sum.
    hold(c.costShares, 1.0f, 1.0f);
    EXPECT_NEAR(y(kGraph + "/Panel_BonusChallenge"), c.height * PersonalTradePage::TopBubblePos, 1e-3);
  }
}

TEST_F(PersonalTradeFrontEndTest, StockTileShowsSharesPriceAndChangeInTheirColours) {
  openPage();
  const std::string tile = kPage + "Panel_Stocks/Panel_Stock_0/";
  struct Case {
    uint64_t count;
    float price, avg;
    const char *shares, *sharesColour, *labelColour, *priceText, *change, *colour;
    bool arrow;
    float arrowTurn;
  };
  // The two number formats differ: shares are grouped with a comma and a space, "1, 500", prices
  // with a comma alone, "1,234.50". The label has its own yellow, apart from the one used for the
  // count. In the last row 1234.5 against 1000 is a gain of 23.45%.
  const std::vector<Case> cases = {
      {0, 12.34f, 0, "0", "white", "white", "12.34", "0.00%", "white", false, 0},
      {1500, 12.5f, 10, "1, 500", "yellow", "label yellow", "12.50", "25.00%", "green", true, 0},
      {10, 8, 10, "10", "yellow", "label yellow", "8.00", "20.00%", "red", true, 180},
      {10, 10, 10, "10", "yellow", "label yellow", "10.00", "0.00%", "white", false, 0},
      {10, 5, 0, "10", "yellow", "label yellow", "5.00", "0.00%", "green", true, 0},
      {10, 1234.5f, 1000, "10", "yellow", "label yellow", "1,234.50", "23.45%", "green", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " at " + std::to_string(c.price) + " avg " + std::to_string(c.avg));
    hold(c.count, c.price, c.avg);
    // hold has just moved the price away from the previous row's, for example from 12.34 to 12.50.
    // The second announcement finds the same price as the one before it.
    refresh();  // the price stands: no move colours it
    EXPECT_EQ(text(tile + "Image_SharesBack/Text_Shares"), c.shares);
    EXPECT_EQ(colourName(textColour(tile + "Image_SharesBack/Text_Shares")), c.sharesColour);
    EXPECT_EQ(colourName(textColour(tile + "Image_SharesLabelBack/Text_SharesLabel")), c.labelColour);
    EXPECT_EQ(text(tile + "Image_PriceBack/Text_Price"), c.priceText);
    EXPECT_EQ(text(tile + "Image_ChangeBack/Text_Change"), c.change);
    for (const char* part : {"Image_PriceBack/Text_Price", "Image_ChangeBack/Text_Change"})
      EXPECT_EQ(colourName(textColour(tile + part)), c.colour) << part;
    EXPECT_EQ(colourName(imageColour(tile + "Image_Border")), c.colour);
    EXPECT_EQ(at(tile + "Image_ChangeBack/Image_Arrow")->ActiveSelf(), c.arrow);
    if (c.arrow) {
      EXPECT_EQ(colourName(imageColour(tile + "Image_ChangeBack/Image_Arrow")), c.colour);
      EXPECT_EQ(at(tile + "Image_ChangeBack/Image_Arrow")->transform().localEulerAngles.x, c.arrowTurn);
    }
  }
  // Without shares, a move of a cent or more colours the price by its direction; a smaller one leaves it white.
  hold(0, 20.0f, 0);
  struct Move {
    float price;
    const char* colour;
  };
  // Each price is compared with the one before it, not with 20: 20.00 to 20.02 is up two cents,
  // 20.02 to 19.97 is down five, and 19.97 to 19.974 is up less than half a cent. Reordering the
  // moves would change the expected colours.
  for (const Move& m : {Move{20.02f, "green"}, Move{19.97f, "red"}, Move{19.974f, "white"}}) {
    SCOPED_TRACE(m.price);
    player().stocks[0].sharesPrice = m.price;
    refresh();
    EXPECT_EQ(colourName(textColour(tile + "Image_PriceBack/Text_Price")), m.colour);
  }
}

// Main menu, the chooser (counting down to the contest's end), the personal-trade page with its eleven tiles and
// the news once its next-item offer is closed, and a tap on a tile, which opens the buy-or-sell chooser for that
// stock.
TEST_F(PersonalTradeFrontEndTest, FromTheMainMenuThroughTheChooserToATileThatOpensTheBuySellChooser) {
  start("MainMenu");
  // Clears away the popups of the first visit by direct touches, because a test can play only one
  // script and the script's taps need the menu button to be free.
  getThroughTheFirstVisit();
  const std::string offer = "tap Canvas/niceinvestingpopup/Button_Close";
  const std::string out = play("wait 3\ntap " + kHome + "\ntap " + kChooser + "Button_TradeMy\nwait 3\n" + offer +
                               "\ntap Canvas/personaltradepage/Panel_Stocks/Panel_Stock_7\n");
  const std::string chooser = after(out, "tap " + kHome);
  EXPECT_NE(chooser.find("tradestockspopup\n  HOW DO YOU WANT TO TRADE?\n  INVEST IN THE CONTEST\n  6 d 23 h 59 m\n"),
            std::string::npos)
      << out;
  const std::string shown = after(out, offer);
  EXPECT_NE(shown.find("=== PersonalTrade "), std::string::npos) << out;
  // The newline after the number keeps tile 1 from being found in the line of tile 10. With no
  // "(not interactable)" between label and path, the match also requires each tile to be
  // pressable.
  for (int n = 0; n <= 10; ++n)
    EXPECT_NE(shown.find("button \"SHARES\"  Canvas/personaltradepage/Panel_Stocks/Panel_Stock_" + std::to_string(n) +
                         "\n"),
              std::string::npos)
        << n;
  EXPECT_NE(shown.find("  [logo_oil]\n  SHARES\n  0\n"), std::string::npos) << "stock 7's tile";
  EXPECT_NE(shown.find("  NEWS BREAKING IN\n"), std::string::npos) << "the pending news row";
  const std::string tapped = after(out, "tap Canvas/personaltradepage/Panel_Stocks/Panel_Stock_7");
  EXPECT_NE(tapped.find("personaltradebuysellpopup\n"), std::string::npos) << out;
  // The script has ended the engine's run, but the game's objects live until TearDown, so the
  // market can still be asked which tile was remembered.
  EXPECT_EQ(market().CachBuySellStockNum(), 7);
  ASSERT_NE(market().CachStockPanel(), nullptr);
  EXPECT_EQ(market().CachStockPanel()->Num(), 7);
}

TEST_F(PersonalTradeFrontEndTest, ATapWhilePlayIsNotAllowedOnlyClicks) {
  openPage();
  // A number other than the tapped tile's, so that a tap which wrongly got through would be seen
  // as a change from 2 to 5.
  market().CachBuySellStockNum(2);
  tolvex::MM::NetworkManager().IsCanPlay(false);
  // Emptied right before the touch, so that the comparison at the end covers only what the touch
  // brought about. It asks for exactly one entry, so any further sound or report fails the test.
  engine::PlatformJournal::Clear();
  // tap itself expects the touch to be delivered: the tile does receive it and plays its click,
  // but goes no further.
  tap("Canvas/personaltradepage/Panel_Stocks/Panel_Stock_5");
  run(0.1);
  EXPECT_EQ(market().CachBuySellStockNum(), 2);
  EXPECT_EQ(market().CachStockPanel(), nullptr);
  EXPECT_FALSE(at("Canvas/personaltradebuysellpopup")->ActiveSelf());
  EXPECT_EQ(engine::PlatformJournal::Drain(), std::vector<std::string>{"sound: UI_keyboard_press"});
}

TEST_F(PersonalTradeFrontEndTest, ChooserCountsDownToTheContestEndAndEachButtonLeadsItsWay) {
  start("MainMenu");
  run(3.0);
  const std::shared_ptr<tolvex::Tournament> contest = tolvex::MM::PlayerManager().Tournament();
  ASSERT_NE(contest, nullptr);
  struct Countdown {
    engine::TimeSpan left;
    const char* text;
  };
  // A contest already over gives an empty text, a remainder with days is printed without seconds,
  // and one below an hour as minutes and seconds.
  for (const Countdown& c : {Countdown{engine::TimeSpan(-1, 0, 0), ""},
                             Countdown{engine::TimeSpan(1, 2, 3, 0), "1 d 2 h 3 m "},
                             Countdown{engine::TimeSpan(0, 5, 4), "5 m 4 s "}}) {
    SCOPED_TRACE(c.text);
    // Starting the contest at the present moment makes the time left equal to the duration. No
    // frame runs before the text is read, since tap is answered at once, so no second is lost.
    contest->tournamentStart = tolvex::MM::TimerManager().ServerTime();
    contest->tournamentDuration = c.left;
    tap(kHome);
    EXPECT_EQ(text(kChooser + "Button_InvestAContest/Text_Timer"), c.text);
    EXPECT_FALSE(at(kChooser + "Button_InvestAContest/Image_Amazon")->ActiveSelf());
  }
  // Two seconds of virtual time take the last row's 5 m 4 s down to 5 m 2 s without the chooser
  // being opened again.
  run(2.0);
  EXPECT_EQ(text(kChooser + "Button_InvestAContest/Text_Timer"), "5 m 2 s ") << "the game clock counts on";

  tap(kChooser + "Button_Close");
  EXPECT_FALSE(at("Canvas/tradestockspopup")->ActiveSelf());
  tap(kHome);
  tap(kChooser + "Button_TradeClient");
  EXPECT_FALSE(at("Canvas/tradestockspopup")->ActiveSelf());
  EXPECT_TRUE(at("Canvas/selectaccountpopup")->ActiveSelf());

  // Both buttons lead away from the main menu, so each gets a game of its own.
  for (const char* button : {"Button_InvestAContest", "Button_TradeInvest"}) {
    SCOPED_TRACE(button);
    start("MainMenu");
    run(3.0);
    // Set to the opposite of what is expected, so that the later check shows the button clearing
    // it and not merely a starting value.
    tolvex::MM::TradeWheelManager().IsClient(true);
    tap(kHome);
    tap(kChooser + button);
    // The state has to change with the tap itself; the wheel page gets three more seconds to
    // appear.
    EXPECT_EQ(tolvex::MM::StateManager().AppState(), ApplicationState::STATE_TRADE_WHEEL);
    EXPECT_FALSE(tolvex::MM::TradeWheelManager().IsClient());
    run(3.0);
    EXPECT_TRUE(at("Canvas/tradewheelpage")->ActiveSelf());
  }
}

TEST_F(PersonalTradeFrontEndTest, ShowOpensTheNewestBrokenNewsWhoseTileShowsItsStock) {
  struct Case {
    std::size_t entries;
    int32_t newestStock;  // of entry entries - 2
    const char* logo;     // of the news popup's tile; none for no popup
  };
  // A null logo means that no popup is expected, while an empty one means a popup whose tile shows
  // no picture. A single entry is just the pending item, so there is no broken news to open.
  for (const Case& c : {Case{1, 0, nullptr}, Case{12, 3, "logo_cola"}, Case{12, 99, ""}}) {
    SCOPED_TRACE(std::to_string(c.entries) + " entries, newest of stock " + std::to_string(c.newestStock));
    enterFromMainMenu([&] {
      news(c.entries);
      // The entry before the pending one is the newest broken item. The guard is needed because
      // with one entry the unsigned subtraction would wrap to a huge index.
      if (c.entries >= 2) player().news[c.entries - 2].stockID = c.newestStock;
    });
    engine::GameObject* popup = at("Canvas/newspopup");
    EXPECT_EQ(popup->ActiveSelf(), c.logo != nullptr);
    if (c.logo == nullptr) continue;
    EXPECT_EQ(market().CachNewsStockNum(), c.newestStock);
    EXPECT_EQ(sprite("Canvas/newspopup/Panel_ClientBuySell/Panel_Stock/Image_Mask/Image_CompanyLogo"), c.logo)
        << "a stock number outside the list shows no logo";
    // Counts the row objects that are switched on. Both cases that get this far have 12 entries,
    // 11 broken and one pending, so 12 rows have to show and any others stay off.
    int rows = 0;
    for (int r = 0; r < PersonalTradePage::NewsRowCount; ++r)
      rows += at(kPage + "Panel_News/Panel_News/ScrollRect_News/Panel_NewsParent/Panel_News_" + std::to_string(r))
                  ->ActiveSelf();
    EXPECT_EQ(rows, 12);
  }
}

TEST_F(PersonalTradeFrontEndTest, NewsShadowsFollowTheScrollFromTheFifthEntry) {
  const std::string list = kPage + "Panel_News/Panel_News/ScrollRect_News/";
  struct Case {
    std::size_t entries;
    float scroll;
    bool top, bottom;
  };
  // Four entries cast no shadow wherever the list stands. From five on, the top shadow tells of
  // entries scrolled past and the bottom one of entries still to come, and the turning points move
  // with the length: 281 is already the end for five entries, while 584 is not yet the end for
  // twelve.
  for (const Case& c : {Case{4, 600, false, false}, Case{5, 243, false, true}, Case{5, 281, true, false},
                        Case{12, 600, true, false}, Case{12, 584, true, true}}) {
    SCOPED_TRACE(std::to_string(c.entries) + " entries at " + std::to_string(c.scroll));
    enterFromMainMenu([&] { news(c.entries); });
    // Moves the list directly instead of by dragging; a larger y is further down the list. The
    // page needs the frames that follow to notice the new position.
    at(list + "Panel_NewsParent")->transform().anchoredPosition.y = c.scroll;
    run(0.3);
    EXPECT_EQ(at(list + "Panel_TopShadow")->ActiveSelf(), c.top);
    EXPECT_EQ(at(list + "Panel_BtmShadow")->ActiveSelf(), c.bottom);
  }
}

TEST_F(PersonalTradeFrontEndTest, BannerBlinksThreeTimesThenShowsTheSentenceForTwoSeconds) {
  enterFromMainMenu([] {});
  const std::string banner = kPage + "Panel_Goldie/TextBackground/Text_Select";
  std::vector<std::pair<double, std::string>> changes;
  std::string last = text(banner);
  // Samples the text every 0.05 s and keeps only the changes with their times. A full round lasts
  // 2 s plus six steps of 0.2 s, 3.2 s in all, so 8 s hold one complete round even when sampling
  // starts just after the sentence has appeared.
  for (double t = 0; t < 8.0; t += 0.05) {
    run(0.05);
    if (const std::string now = text(banner); now != last) changes.emplace_back(t, last = now);
  }
  const std::string large = "SELECT A STOCK", sentence = "SELECT A STOCK TO BUY OR SELL";
  // Sampling starts at an unknown point of the round, so the comparison begins at the first moment
  // the sentence is seen to appear.
  auto first = std::find_if(changes.begin(), changes.end(), [&](const auto& c) { return c.second == sentence; });
  ASSERT_NE(first, changes.end());
  // The loop below indexes eight changes from here on, so that many must exist.
  ASSERT_GE(changes.end() - first, 8);
  const std::vector<std::string> cycle = {sentence, large, "", large, "", large, "", sentence};
  for (std::size_t i = 0; i < cycle.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(first[static_cast<long>(i)].second, cycle[i]);
    if (i == 0) continue;
    // The first gap is the sentence's two seconds, the others are blink steps. A change is noticed
    // up to one sample late, so a gap can be off by nearly 0.05 s either way, which the tolerance
    // just covers.
    EXPECT_NEAR(first[static_cast<long>(i)].first - first[static_cast<long>(i) - 1].first, i == 1 ? 2.0 : 0.2, 0.06);
  }
}

TEST_F(PersonalTradeFrontEndTest, NextItemOfferComesOnceAndHidesTheTradePopups) {
  enterFromMainMenu([] { tolvex::MM::PlayerManager().CanBuyNewItem(true); });
  EXPECT_TRUE(at("Canvas/niceinvestingpopup")->ActiveSelf()) << "the offline player can buy the next item";
  EXPECT_TRUE(at(kGraph + "/Panel_BonusChallenge")->ActiveSelf());
  EXPECT_TRUE(PersonalTradePage::isNextItemWasShown);
  // Hidden directly, without pressing any of its buttons, so that the tile beneath can be touched
  // and the offer does not count as answered.
  at("Canvas/niceinvestingpopup")->SetActive(false);
  tap(kPage + "Panel_Stocks/Panel_Stock_2");
  ASSERT_TRUE(at("Canvas/personaltradebuysellpopup")->ActiveSelf());
  // Raises the check by hand. The flag is still set from the offer made on entering, so nothing
  // may change, and the trade popup opened above has to stay.
  market().CanBuyNewItemEvent().Raise();
  EXPECT_TRUE(at("Canvas/personaltradebuysellpopup")->ActiveSelf()) << "once until the next trade";
  EXPECT_FALSE(at("Canvas/niceinvestingpopup")->ActiveSelf());
  PersonalTradePage::isNextItemWasShown = false;  // as a finished trade leaves it
  market().CanBuyNewItemEvent().Raise();
  EXPECT_FALSE(at("Canvas/personaltradebuysellpopup")->ActiveSelf());
  EXPECT_TRUE(at("Canvas/niceinvestingpopup")->ActiveSelf());

  // Once the player has answered the offer, the check still hides the trade popups but offers nothing.
  at("Canvas/niceinvestingpopup")->SetActive(false);
  tolvex::NiceInvestingPopUp::isShow = false;
  PersonalTradePage::isNextItemWasShown = false;
  tap(kPage + "Panel_Stocks/Panel_Stock_2");
  market().CanBuyNewItemEvent().Raise();
  EXPECT_FALSE(at("Canvas/personaltradebuysellpopup")->ActiveSelf());
  EXPECT_FALSE(at("Canvas/niceinvestingpopup")->ActiveSelf());
  // The flag is set even though no popup opened, so the check counts as done for this round either
  // way.
  EXPECT_TRUE(PersonalTradePage::isNextItemWasShown);
}

TEST_F(PersonalTradeFrontEndTest, HelpPopupOpensOnceTheFirstRunHintsAreDoneUntilSeen) {
  struct Case {
    bool firstRunHints;
    int seen;
    bool shown;
  };
  // Each row without a popup differs from the middle one in a single setting: hints still running
  // keep the help popup away, and so does the stored mark of having seen it.
  for (const Case& c : {Case{true, 0, false}, Case{false, 0, true}, Case{false, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.firstRunHints) + " " + std::to_string(c.seen));
    enterFromMainMenu([&] {
      tolvex::MM::DataManager().StorageData().isShowTutorPanels = c.firstRunHints;
      engine::SettingsStore::Instance().SetInt("isShowTutorPop", c.seen);
    });
    EXPECT_EQ(at("Canvas/tutorpopup")->ActiveSelf(), c.shown);
  }
}

TEST_F(PersonalTradeFrontEndTest, RulesAndHomeButtons) {
  openPage();
  tap(kPage + "Panel_MyStocks/RulesButtonParent/RulesButton");
  EXPECT_TRUE(at("Canvas/howtoinvestpopup")->ActiveSelf());
  // Makes the market remember a tile, so that the null expected after going home shows it was
  // cleared and not just never set.
  tap(kPage + "Panel_Stocks/Panel_Stock_1");
  ASSERT_NE(market().CachStockPanel(), nullptr);
  tap(kPage + "HomeButtonParent/HomeButton");
  EXPECT_EQ(market().CachStockPanel(), nullptr) << "the tiles went with their page";
  EXPECT_EQ(tolvex::MM::StateManager().AppState(), ApplicationState::STATE_MAIN_MENU);
  run(3.0);
  EXPECT_TRUE(at("Canvas/mainmenupage")->ActiveSelf());
}

}  // namespace

namespace {

// A script plays one trade each way: ten shares of stock 0 bought and the result closed, then the same ten sold.
TEST_F(PersonalTradeFrontEndTest, AScriptBuysTenSharesAndSellsThemAgain) {
  openPage();
  // Puts every stock's next step a day ahead, so that no price moves while the script runs and the
  // sums below stay exact.
  for (tolvex::Stock& stock : player().stocks) stock.nextStepTime = tolvex::MM::TimerManager().ServerTime() + engine::TimeSpan(1, 0, 0, 0);
  player().tolvexCash = 1000;
  player().vials = 30;
  player().isCanTrade = true;
  tolvex::MM::DataManager().StorageData().isSkipInvestAllPersonalTrade = true;
  // The player's fields are filled in before this call, whose refresh tells the page about them
  // together with the price of 8.
  hold(0, 8.0f, 0.0f);
  // Buying and selling pass through the same confirmation button, so the step appears twice in the
  // script. The result is closed only after the purchase; the script ends with the sale's result
  // still on the screen.
  const std::string step = "tap Canvas/personaltradenextbuysellpopup/Panel_ClientBuySell/Panel_ButtonBuySell/Button_BuySell";
  const std::string close = "tap Canvas/personaltradeconfirmpopup/Panel_ClientBuySellLast/Button_BuySell";
  // The next-item offer that greets the page stands over it until it is closed.
  const std::string out = play(
      "tap Canvas/niceinvestingpopup/Button_Close\n"
      "tap Canvas/personaltradepage/Panel_Stocks/Panel_Stock_0\n"
      "tap Canvas/personaltradebuysellpopup/Panel_ClientBuySell/Button_Buy\n"
      "slide Canvas/personaltradebuypopup/Panel_Buy/Slider 10\n"
      "tap Canvas/personaltradebuypopup/Panel_Buy/Button_Buy\n" + step + "\n" + close + "\n" +
      "tap Canvas/personaltradepage/Panel_Stocks/Panel_Stock_0\n"
      "tap Canvas/personaltradebuysellpopup/Panel_ClientBuySell/Button_Sell\n"
      "slide Canvas/personaltradesellpopup/Panel_Sell/Slider 10\n"
      "tap Canvas/personaltradesellpopup/Panel_Sell/Button_Sell\n" + step + "\n");
  // Ten shares at 8 make $80 invested. Sold at the unchanged price they bring neither gain nor
  // loss, hence $0 in the second text.
  const std::size_t bought = out.find("YOU BOUGHT 10 SHARES\n  TOTAL INVESTED\n  $80\n");
  const std::size_t sold = out.find("YOU SOLD 10 SHARES\n  TOTAL GAIN/LOSS\n  $0\n");
  EXPECT_NE(bought, std::string::npos) << out;
  EXPECT_NE(sold, std::string::npos) << out;
  // Both results are in one output, so their positions show that the purchase came before the
  // sale.
  EXPECT_LT(bought, sold);
  EXPECT_EQ(player().stocks[0].sharesCount, 0u);
  // The cash comes full circle, 1000 - 80 + 80, while the vials do not: the two trades together
  // use up six of the thirty.
  EXPECT_EQ(player().tolvexCash, 1000u);
  EXPECT_EQ(player().vials, 24u);
}

}  // namespace
