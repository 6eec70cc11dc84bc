/*
 * Checks the competition page in its open and closed forms: figures, title holders, countdown,
 * banner and buttons. Each test sets the clock and the player's data first and then calls
 * enterIFC, which hands over quotes and holders before the page appears. Later changes reach the
 * page through events: changeQuotes for new quotes, SetPlayerEvent for player data and
 * ServerTimeUpdate for clock ticks. Moving the clock alone redraws nothing the tests rely on, so
 * they raise one of these after it. Expected figures are worked out from the holdings and quotes
 * set at the top of each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "IFCFixture.h"
#include "core/GameSettings.h"
#include "core/UIManager.h"
#include "engine/input/UIInput.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/video/VideoPlayer.h"

namespace competitionstest {
namespace {

using engine::Color;
using engine::DateTime;
using engine::TimeSpan;
using tolvex::Enumerators::GlobalMessageStatus;

class IFCPageTest : public IFCTest {
 protected:
  // Paths below the Canvas, as at() and shown() expect them; a tap needs "Canvas/" in front.
  static constexpr const char* kScore = "ifcpage/Panel_WinLoss/Text_MyStocksScore";
  static constexpr const char* kChance = "ifcpage/Panel_MyStocks/Panel_Chance/Text_ChanceText/Text_Chance";
  static constexpr const char* kTotal = "ifcpage/Panel_MyStocks/Text_TotalInvested/Text_Total";
  static constexpr const char* kOverlay = "ifcpage/Panel_ScrollStocks/Panel_ClosedMarked";
  static constexpr const char* kAction = "ifcpage/Panel_ScrollStocks/Panel_ClosedMarked/Button_Action";

  // A summary with these figures, dated 2 March 2020.
  static tolvex::StockSend summary(uint64_t invested, float change, float lossGain) {
    tolvex::StockSend day;
    day.invested = invested;
    day.change = change;
    day.lossGain = lossGain;
    day.date = DateTime(2020, 3, 2, 21, 0, 0);
    return day;
  }
};

TEST_F(IFCPageTest, TheOpenPageScoresTheHoldingsAgainstTheQuotes) {
  clockAt(kOpen);
  // +10 % and -4 % of the quote price, and a holding whose quote equals its purchase price.
  hold(0, 90, 10);
  quotes[0].price = 100;
  hold(3, 104, 5);
  quotes[3].price = 100;
  hold(8, 100, 2);
  player().lossGain = -99.5f;
  player().netWorthCash = 1'500'000;
  player().iFCPowerRank.rank = 0;
  enterIFC();
  // The change is measured against the quote, not the purchase price: (100 - 90) / 100 = 10 % and
  // (100 - 104) / 100 = -4 %. The page shows the plain sum of these, 6 %, without weighting by the
  // number of shares.
  EXPECT_EQ(plain(kChance), "6.00%");
  EXPECT_EQ(colorOf(kChance), Color::Green());
  EXPECT_EQ(image("ifcpage/Panel_MyStocks/Image_Arrow").GetColor(), Color::Green());
  EXPECT_FLOAT_EQ(player().stocksRT[0].chance, 10);
  EXPECT_FLOAT_EQ(player().stocksRT[3].chance, -4);
  EXPECT_FLOAT_EQ(player().stocksRT[8].chance, 0);
  // Purchase prices times counts: 90 x 10 + 104 x 5 + 100 x 2 = 900 + 520 + 200 = 1620.
  EXPECT_EQ(plain(kTotal), "$1, 620");
  EXPECT_EQ(colorOf(kTotal), Color::Green());
  // Score = booked -99.5 + unbooked 100 - 20 = -19.5.
  EXPECT_EQ(plain("ifcpage/Panel_WinLoss/Text_WinLoss"), "LOSS");
  // The amount is cut, not rounded, and its sign is left to the LOSS label.
  EXPECT_EQ(plain(kScore), "$19");
  EXPECT_EQ(colorOf(kScore), Color::Red());
  // The stored rank counts from 0, so the page adds one.
  EXPECT_EQ(plain("ifcpage/Panel_TitleHolders/Text_Rank"), "#1");
  EXPECT_EQ(plain("ifcpage/Panel_Top/Text_Middle/Text_NetWorthAmount"), "$1.50 Million");
  EXPECT_EQ(plain("ifcpage/Panel_MyStocks/Text_Closes"), "NYSE closes in");
  EXPECT_FALSE(shown(kOverlay));

  // The title holders by the score rule, their names shown as written.
  EXPECT_EQ(plain("ifcpage/Panel_TitleHolders/Panel_TitleHolder0/Image_Border/Text_Score"), "$1,500");
  EXPECT_EQ(colorOf("ifcpage/Panel_TitleHolders/Panel_TitleHolder1/Image_Border/Text_GainLoss"), Color::Red());
  EXPECT_EQ(plain("ifcpage/Panel_TitleHolders/Panel_TitleHolder2/Image_Border/Text_Score"), "$0");
  EXPECT_EQ(colorOf("ifcpage/Panel_TitleHolders/Panel_TitleHolder2/Image_Border/Text_Score"), Color::White());

  // A new quote and a title holder whose name carries markup.
  quotes[3].price = 96;
  holders[0].name = "<color=red>Ann</color>";
  tolvex::MM::RealTimeStockManager().titleHolders(holders);
  changeQuotes();
  // Stock 3 is now at (96 - 104) / 96 = -8.33 %, and with the 10 % of stock 0 that leaves 1.67 %.
  EXPECT_EQ(plain(kChance), "1.67%");
  // Text that had been read as markup would be missing from the plain text. Finding part of the
  // tag there shows that a player's name cannot colour the page.
  EXPECT_NE(plain("ifcpage/Panel_TitleHolders/Panel_TitleHolder0/Text_PlayerName").find("color=red>Ann"),
            std::string::npos);
}

TEST_F(IFCPageTest, TheClosedPageShowsTheNewestSummaryUntilTheMarketOpens) {
  clockAt({2026, 5, 4, 10, 0, 0});
  hold(0, 90, 10);
  addSummary(summary(5, -3, -800));
  // Added last, so this is the summary the page must show; the loss before it would give a red
  // score.
  addSummary(summary(2'500'000, 0.005f, 1200));
  enterIFC();
  EXPECT_TRUE(shown(kOverlay));
  EXPECT_FALSE(at("ifcpage/Panel_ScrollStocks/Panel_Stocks")->GetComponent<engine::CanvasGroup>()->Interactable());
  EXPECT_EQ(plain("ifcpage/Panel_MyStocks/Text_Closes"), "NYSE opens in");
  EXPECT_TRUE(shown("ifcpage/Panel_Top/Text_Middle/Panel_Close"));
  EXPECT_FALSE(shown("ifcpage/Panel_Top/Text_Middle/Panel_Open"));
  EXPECT_EQ(plain(kTotal), "$2.5 Million");
  // The summary's change of 0.005 prints as zero and takes the white of a zero, though it is
  // slightly positive.
  EXPECT_EQ(plain(kChance), "0.00%");
  EXPECT_EQ(colorOf(kChance), Color::White());
  EXPECT_EQ(plain(kScore), "$1,200");
  EXPECT_EQ(colorOf(kScore), Color::Green());
  EXPECT_TRUE(at(kAction)->GetComponent<engine::Button>()->Interactable());

  // Quotes while closed leave the figures alone; the first one after the opening returns to the live figures.
  changeQuotes();
  EXPECT_EQ(plain(kTotal), "$2.5 Million");
  // Moves the clock only; the trading hours worked out at 10:00 still hold, and 14:00 lies inside
  // them. The page turns at the next change of quotes.
  tolvex::MM::TimerManager().ServerTime(kOpen);
  changeQuotes();
  EXPECT_FALSE(shown(kOverlay));
  EXPECT_TRUE(at("ifcpage/Panel_ScrollStocks/Panel_Stocks")->GetComponent<engine::CanvasGroup>()->Interactable());
  // Ten shares at 90, valued live again: the summary's 2.5 million is gone and the change is (100
  // - 90) / 100.
  EXPECT_EQ(plain(kTotal), "$900");
  EXPECT_EQ(plain(kChance), "10.00%");
}

TEST_F(IFCPageTest, WithoutASummaryTheClosedPageKeepsTheLiveFiguresAndTheButtonIsOff) {
  clockAt({2026, 5, 4, 21, 0, 0});
  enterIFC();
  EXPECT_TRUE(shown(kOverlay));
  EXPECT_EQ(plain(kTotal), "$0");
  EXPECT_EQ(colorOf(kTotal), Color::White());
  EXPECT_FALSE(at(kAction)->GetComponent<engine::Button>()->Interactable());
  EXPECT_EQ(image(std::string(kAction) + "/Image").GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
  // The day's summary arrives with the next data block: the button works and has its colour back.
  addSummary(summary(5, -3, -800));
  // addSummary only fills the mailbox; this event is what makes the page look at it again and
  // switch the button on.
  tolvex::MM::PlayerManager().SetPlayerEvent().Raise(tolvex::MM::PlayerManager().Player());
  EXPECT_TRUE(at(kAction)->GetComponent<engine::Button>()->Interactable());
  EXPECT_EQ(image(std::string(kAction) + "/Image").GetColor(), Color::Yellow());
}

TEST_F(IFCPageTest, TheCountdownAimsAtTheCloseOrTheOpeningAcrossTheMarketHours) {
  struct Row {
    const char* what;
    DateTime clock;
    const char* closesIn;
    const char* opensIn;  // on the overlay; null while open
    const char* caption;  // what the countdown counts to, though no quotes have turned the page open
  };
  // The opening minute itself already counts as open: at 13:30 the target is the close at 20:00, 6
  // h 30 m away. The text shows hours with minutes, minutes with seconds, or seconds alone, and
  // keeps a trailing space. Once the target has passed, PROCESSING stands in for a negative time.
  const Row rows[] = {
      {"before the opening", {2026, 5, 4, 13, 0, 0}, "30 m 0 s ", "30 m 0 s ", "NYSE opens in"},
      {"at the opening", {2026, 5, 4, 13, 30, 0}, "6 h 30 m ", nullptr, "NYSE closes in"},
      {"in its last minute", {2026, 5, 4, 19, 59, 15}, "45 s ", nullptr, "NYSE closes in"},
      {"after the close, before the hours move on", {2026, 5, 4, 21, 0, 0}, "PROCESSING", "PROCESSING",
       "NYSE opens in"},
  };
  clockAt({2026, 5, 4, 10, 0, 0});
  enterIFC();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The hours stay those worked out at 10:00: the tick after the close aims at a time gone by.
    tolvex::MM::TimerManager().ServerTime(row.clock);
    tolvex::MM::TimerManager().ServerTimeUpdate().Raise(row.clock);
    EXPECT_EQ(plain("ifcpage/Panel_MyStocks/Text_Closes/Text_ClosesIn"), row.closesIn);
    EXPECT_EQ(plain("ifcpage/Panel_MyStocks/Text_Closes"), row.caption);
    if (row.opensIn != nullptr) {
      EXPECT_EQ(plain("ifcpage/Panel_ScrollStocks/Panel_ClosedMarked/Text_Open/Text_OpenIn"), row.opensIn);
    }
  }
}

TEST_F(IFCPageTest, AnEmptyOrShortListOfTitleHoldersLeavesTheOtherPanelsAndStillTurnsThePage) {
  const std::string name1 = "ifcpage/Panel_TitleHolders/Panel_TitleHolder1/Text_PlayerName";
  const std::string score0 = "ifcpage/Panel_TitleHolders/Panel_TitleHolder0/Image_Border/Text_Score";
  // Before the opening with no title holders yet: the page is closed all the same.
  holders.clear();
  clockAt({2026, 5, 4, 10, 0, 0});
  enterIFC();
  EXPECT_TRUE(shown(kOverlay));
  EXPECT_EQ(plain("ifcpage/Panel_MyStocks/Text_Closes"), "NYSE opens in");
  EXPECT_TRUE(shown("ifcpage/Panel_Top/Text_Middle/Panel_Close"));
  // The text the scene itself gives the second panel, kept to prove later that a short list never
  // writes there.
  const std::string sceneName1 = plain(name1);

  // The first quotes after the opening turn the page open, though the list is still empty.
  tolvex::MM::TimerManager().ServerTime(kOpen);
  changeQuotes();
  EXPECT_FALSE(shown(kOverlay));
  EXPECT_TRUE(at("ifcpage/Panel_ScrollStocks/Panel_Stocks")->GetComponent<engine::CanvasGroup>()->Interactable());
  EXPECT_EQ(plain("ifcpage/Panel_MyStocks/Text_Closes"), "NYSE closes in");
  EXPECT_TRUE(shown("ifcpage/Panel_Top/Text_Middle/Panel_Open"));
  EXPECT_FALSE(shown("ifcpage/Panel_Top/Text_Middle/Panel_Close"));
  EXPECT_EQ(plain(name1), sceneName1);

  // One holder fills the first panel only; an empty list after it changes none.
  holders.assign(1, tolvex::IFCTitleHolders());
  holders[0].name = "Dee";
  holders[0].lossGain = 3000;
  tolvex::MM::RealTimeStockManager().titleHolders(holders);
  changeQuotes();
  EXPECT_EQ(plain("ifcpage/Panel_TitleHolders/Panel_TitleHolder0/Text_PlayerName"), "Dee");
  EXPECT_EQ(plain(score0), "$3,000");
  EXPECT_EQ(plain(name1), sceneName1);
  // An empty list is not a request to clear: the first panel must keep Dee and her score.
  tolvex::MM::RealTimeStockManager().titleHolders({});
  changeQuotes();
  EXPECT_EQ(plain("ifcpage/Panel_TitleHolders/Panel_TitleHolder0/Text_PlayerName"), "Dee");
  EXPECT_EQ(plain(score0), "$3,000");
}

TEST_F(IFCPageTest, OfflineThePageShownBeforeTheOpeningTurnsOpenAtTheOpening) {
  // Offline neither quotes nor title holders ever come, and the game clock is the device's: it runs on to two
  // seconds before the next opening.
  holders.clear();
  tolvex::GameSettings::Current().isUseServer = false;
  auto& market = dynamic_cast<tolvex::RealTimeStockManager&>(tolvex::MM::RealTimeStockManager());
  market.GetTradingData();
  // Steps the engine to two seconds before the opening, so the page is first drawn closed and the
  // opening comes while it is shown.
  eng->Step((market.MarketOpen() - tolvex::MM::TimerManager().ServerTime()).TotalSeconds() - 2);
  market.GetTradingData();
  enterIFC(false);
  ASSERT_FALSE(market.CheckOpenMarket());
  EXPECT_TRUE(shown(kOverlay));
  EXPECT_TRUE(shown("ifcpage/Panel_Top/Text_Middle/Panel_Close"));
  // The banner starts blank and gets its first text after half a second, so a check without these
  // frames would read an empty string.
  frames(0.6);
  EXPECT_EQ(plain("ifcpage/Panel_Goldie/TextBackground/Text_Select"), "COME BACK WHEN MARKET OPENS!");

  eng->Step(3);
  ASSERT_TRUE(market.CheckOpenMarket());
  // Offline the clock tick has to turn the page, since no change of quotes will do it. The clock
  // has passed the opening by the three-second step above.
  tolvex::MM::TimerManager().ServerTimeUpdate().Raise(tolvex::MM::TimerManager().ServerTime());
  EXPECT_FALSE(shown(kOverlay));
  EXPECT_TRUE(at("ifcpage/Panel_ScrollStocks/Panel_Stocks")->GetComponent<engine::CanvasGroup>()->Interactable());
  EXPECT_TRUE(shown("ifcpage/Panel_Top/Text_Middle/Panel_Open"));
  EXPECT_FALSE(shown("ifcpage/Panel_Top/Text_Middle/Panel_Close"));
  EXPECT_EQ(plain("ifcpage/Panel_MyStocks/Text_Closes"), "NYSE closes in");
  // A little over a second of the 6 h 30 m is gone, so the minutes already read 29.
  EXPECT_EQ(plain("ifcpage/Panel_MyStocks/Text_Closes/Text_ClosesIn"), "6 h 29 m ");
  frames(0.6);
  EXPECT_EQ(plain("ifcpage/Panel_Goldie/TextBackground/Text_Select"), "SELECT A STOCK");
}

TEST_F(IFCPageTest, TheBannerBlinksItsShortTextThreeTimesThenShowsTheLongOne) {
  clockAt(kOpen);
  enterIFC();
  const std::string banner = "ifcpage/Panel_Goldie/TextBackground/Text_Select";
  // Every change of the banner over 5.4 s of frames, with the time it came.
  std::vector<std::string> seen{plain(banner)};
  std::vector<double> when{0};
  for (double t = 0; t < 5.4; t += 1.0 / 60) {
    frame(1.0 / 60);
    // Records changes only, so the length of each text shows up as the gap between two times.
    if (plain(banner) == seen.back()) continue;
    seen.push_back(plain(banner));
    when.push_back(t);
  }
  const std::string open = "SELECT A STOCK";
  EXPECT_EQ(seen, (std::vector<std::string>{"", open, "", open, "", open, "", "SELECT A STOCK TO BUY OR SELL", open}));
  ASSERT_EQ(when.size(), 9u);
  // The first text comes after 0.5 s and stays for 0.3 s; the long one, at index 7, stays for 3 s
  // before the short one returns. The tolerance of 0.05 covers the frame length of about 0.017 s.
  EXPECT_NEAR(when[1], 0.5, 0.05);
  EXPECT_NEAR(when[2] - when[1], 0.3, 0.05);
  EXPECT_NEAR(when[8] - when[7], 3.0, 0.05);
  // Closed, the banner asks the player to come back.
  clockAt({2026, 5, 4, 21, 0, 0});
  // Moving the clock does not change the banner by itself; the player event makes the page notice
  // the close and start the blinking again.
  tolvex::MM::PlayerManager().SetPlayerEvent().Raise(tolvex::MM::PlayerManager().Player());
  frames(0.6);
  EXPECT_EQ(plain(banner), "COME BACK WHEN MARKET OPENS!");
}

TEST_F(IFCPageTest, ButtonsPlayTheMoviesOpenTheRankingsAndTheInformation) {
  // The time after the close and the summary are both needed: Panel_Close and the overlay with
  // kAction show only on the closed page, and kAction is off without a summary.
  clockAt({2026, 5, 4, 21, 0, 0});
  addSummary(summary(5, -3, -800));
  enterIFC();
  engine::UIInput::Tap("Canvas/ifcpage/Panel_Top/HowToPlayButtonParent/Button_HowToPlay");
  EXPECT_EQ(engine::VideoPlayer::Current().CurrentFile(), "ifc_tolvex_tut.mp4");
  EXPECT_EQ(engine::VideoPlayer::Current().CurrentScaling(), engine::VideoScaling::StretchToFill);
  engine::UIInput::Tap("Canvas/ifcpage/Panel_Top/Text_Middle/Panel_Close/Button_NetWorthTut");
  EXPECT_EQ(engine::VideoPlayer::Current().CurrentFile(), "net_worth_tolvex_tutorial.mp4");
  engine::UIInput::Tap("Canvas/ifcpage/Panel_WinLoss/Button_Info");
  EXPECT_TRUE(shown("ifcpage/InfoPopUp"));
  engine::UIInput::Tap("Canvas/ifcpage/InfoPopUp/Button_Close");
  EXPECT_FALSE(shown("ifcpage/InfoPopUp"));
  engine::UIInput::Tap("Canvas/ifcpage/Panel_TitleHolders/RulesButtonParent/Button_Rankings");
  EXPECT_TRUE(shown("powerrankingspopup"));
  engine::UIInput::Tap(std::string("Canvas/") + kAction);
  EXPECT_TRUE(shown("dailyifcsummarypopup"));
}

}  // namespace
}  // namespace competitionstest
