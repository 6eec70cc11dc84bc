/*
 * Checks the simulated market: how prices step between the limits of 5 and 270, how movements and
 * news follow one another, the portfolio sums, the event for the next item and the countdown
 * texts. The small rules are called directly, while the rest run on the market fixture, which
 * moves the clock on second by second. With a server the market queues a proposal and waits, so a
 * test takes it from the queue, examines it and hands it back as the echo. Offline the same
 * changes are applied without that round trip.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "MarketFixture.h"
#include "content/ContentTables.h"
#include "core/IDataManager.h"
#include "player/Parser.h"
#include "engine/ui/Text.h"
#include "trading/AwaitedEcho.h"
#include "trading/NewsPanel.h"

namespace tradingtest {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using tolvex::Stock;
using tolvex::StockMarketManager;

// Counts raises of an argument-less event.
struct EventCount {
  // The delegate keeps a pointer to this counter, so the counter must stay in place for as long as
  // the event can be raised.
  explicit EventCount(engine::Event<>& event) {
    event.Add(engine::Delegate<>::Bind(this, "count", [this] { ++raised; }));
  }
  int raised = 0;
};

TEST(PriceStep, TurnsBackOrStopsAtAPriceLimitAndNeverClamps) {
  struct Row {
    const char* what;
    float price;
    float step;
    bool turnsBack;
    float afterOne;
    float afterTwo;
    float stepAfterTwo;
  };
  // In the first row 5.30 - 0.50 gives 4.80, which is below 5 and is kept as it is. The step then
  // becomes +0.50 and leads back to 5.30. Without turning back the step becomes 0 and the price
  // rests at 4.80. The last row has the turn switched on as well, but a step of 0 has no direction
  // to reverse.
  const Row rows[] = {
      {"passes the lower limit, then turns back", 5.30f, -0.50f, true, 4.80f, 5.30f, 0.50f},
      {"passes the lower limit, then stops", 5.30f, -0.50f, false, 4.80f, 4.80f, 0.0f},
      {"passes the upper limit, then turns back", 269.80f, 0.50f, true, 270.30f, 269.80f, -0.50f},
      {"moves freely between the limits", 100.0f, 1.0f, false, 101.0f, 102.0f, 1.0f},
      {"a stopped stock stays stopped", 4.0f, 0.0f, true, 4.0f, 4.0f, 0.0f},
  };
  for (const Row& row : rows) {
    Stock stock;
    stock.sharesPrice = row.price;
    stock.stepPriceValue = row.step;
    stock.isChangePricemovementAtBorder = row.turnsBack;
    stock.nextStepTime = DateTime(2026, 5, 4, 10, 0, 0);
    StockMarketManager::Advance(stock);
    EXPECT_FLOAT_EQ(stock.sharesPrice, row.afterOne) << row.what;
    StockMarketManager::Advance(stock);
    EXPECT_FLOAT_EQ(stock.sharesPrice, row.afterTwo) << row.what;
    EXPECT_FLOAT_EQ(stock.stepPriceValue, row.stepAfterTwo) << row.what;
    // Two calls move the step time on by two seconds, for stopped stocks too, so a stock at rest
    // doesn't fall behind the clock.
    EXPECT_EQ(stock.nextStepTime, DateTime(2026, 5, 4, 10, 0, 2)) << row.what;
  }
}

TEST(AwaitedEchoTest, CountsOnlyConnectedSecondsAndStartsAgainWhenOverdue) {
  // Overdue() is called once a second and told whether there is a connection. The two calls
  // without one don't count, so the third connected call is the one that reaches the limit of 3.
  // The echo is still awaited after that, and only Arrived() ends the wait.
  tolvex::AwaitedEcho echo(3);
  EXPECT_FALSE(echo.Overdue(true)) << "nothing sent";
  echo.Sent();
  EXPECT_FALSE(echo.Overdue(false));
  EXPECT_FALSE(echo.Overdue(false));
  EXPECT_FALSE(echo.Overdue(true));
  EXPECT_FALSE(echo.Overdue(true));
  EXPECT_TRUE(echo.Overdue(true));
  EXPECT_TRUE(echo.InFlight());
  EXPECT_FALSE(echo.Overdue(true)) << "the count starts again";
  echo.Arrived();
  EXPECT_FALSE(echo.InFlight());
}

// With a server: one stock whose movement has run out, the others resting far from their next step.
class MovementTest : public MarketTest {
 protected:
  void SetUp() override {
    MarketTest::SetUp();
    startWithServer();
    // With the other stocks a day away from their next step, whatever is queued must come from
    // stock 2 alone.
    for (Stock& stock : player().stocks) stock.nextStepTime = kStart + TimeSpan(1, 0, 0, 0);
    Stock& due = player().stocks[2];
    due.sharesPrice = 100.0f;
    due.stepPriceValue = 0.25f;
    due.nextStepTime = kStart;
    // The step is due now and the movement ended a second ago, so the first second of a test moves
    // the price once and then asks for a new movement.
    due.nextChangeTime = kStart - TimeSpan(0, 0, 1);
    // Keep the news out of the way.
    player().news.back().appearTime = kStart + TimeSpan(1, 0, 0, 0);
  }
};

TEST_F(MovementTest, ARunOutMovementIsProposedOnceAndStandsStillUntilItsEcho) {
  EventCount changes(market().ChangeStocks());
  second();
  std::vector<tolvex::SyncData> sent = takeQueued(false);
  ASSERT_THAT(namesOf(sent), ::testing::ElementsAre("StockStep"));
  const std::vector<std::string>& params = *sent[0].actionParams;
  // The parameters are the stock as text, its index, the length in minutes, the size in percent
  // and the direction, where 1 means up.
  ASSERT_EQ(params.size(), 5u);
  EXPECT_EQ(params[1], "2");
  EXPECT_THAT(std::stoi(params[2]), ::testing::AllOf(::testing::Ge(5), ::testing::Le(20)));
  EXPECT_THAT(std::stoi(params[3]), ::testing::AllOf(::testing::Ge(3), ::testing::Le(15)));
  EXPECT_THAT(params[4], ::testing::AnyOf("0", "1"));
  const Stock proposed = tolvex::Parser::DeParse<Stock>(params[0]);
  // Parsing the text and writing it again must give the same text, so nothing of the stock is lost
  // on its way to the server and back.
  EXPECT_EQ(params[0], tolvex::Parser::Parse(proposed)) << "the stock's own text";
  EXPECT_TRUE(proposed.IsProcessing);
  EXPECT_FLOAT_EQ(proposed.sharesPrice, 100.25f) << "advanced once before it went";

  // Proposed: it stands still, and nothing more is proposed.
  seconds(5);
  EXPECT_TRUE(takeQueued(false).empty());
  EXPECT_FLOAT_EQ(player().stocks[2].sharesPrice, 100.25f);
  EXPECT_TRUE(player().stocks[2].IsProcessing);

  // The echo gives it a movement toward its target; the next step moves it and clears the flag.
  const int before = changes.raised;
  players().PlayerDataWasSync(sent[0]);
  EXPECT_EQ(changes.raised, before + 1);
  const Stock& moving = player().stocks[2];
  const int minutes = std::stoi(params[2]);
  // The target is the price moved by the percentage and held within the limits, and the step
  // spreads the distance over the seconds. For 10 minutes, 6 percent and direction 1 the target is
  // 106.265, so the step is 6.015 / 600, about 0.01 a second.
  const float target = std::clamp(100.25f * (1.0f + (params[4] == "1" ? 1.0f : -1.0f) * std::stoi(params[3]) / 100.0f),
                                  5.0f, 270.0f);
  EXPECT_EQ(moving.nextChangeTime, now() + TimeSpan(0, minutes, 0));
  EXPECT_NEAR(moving.stepPriceValue, (target - 100.25f) / (minutes * 60.0f), 1e-5f);
  second();
  EXPECT_FALSE(player().stocks[2].IsProcessing);
  EXPECT_NEAR(player().stocks[2].sharesPrice, 100.25f + player().stocks[2].stepPriceValue, 1e-4f);
}

TEST_F(MovementTest, TheLoopsAndSumsStandStillWhileTradingIsHaltedOrPlayIsRefused) {
  player().stocks[2].sharesCount = 10;
  // The sums are worked out once while trading is still allowed, which gives the value they must
  // keep afterwards.
  market().CalcStocks();
  const uint64_t amount = market().CurrentStocksAmount();
  EventCount changes(market().ChangeStocks());

  // The two reasons for standing still are tested one after the other. Play is allowed again
  // before trading is halted, so the second part rests on isCanTrade alone. Stock 2 has a movement
  // that ran out, so a loop still running would queue a StockStep within a second.
  tolvex::MM::NetworkManager().IsCanPlay(false);
  seconds(3);
  tolvex::MM::NetworkManager().IsCanPlay(true);
  player().isCanTrade = false;
  // The new price would double the amount if CalcStocks() still added it up.
  player().stocks[2].sharesPrice = 200.0f;
  seconds(3);
  market().CalcStocks();
  EXPECT_TRUE(takeQueued(false).empty());
  EXPECT_EQ(changes.raised, 0);
  EXPECT_EQ(market().CurrentStocksAmount(), amount) << "the sums keep their last values";
  EXPECT_FLOAT_EQ(player().stocks[2].sharesPrice, 200.0f);
}

TEST_F(MarketTest, PortfolioSumsTruncateEachHoldingAndSaturate) {
  startOffline();
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  struct Holding {
    float price;
    float average;
    uint64_t count;
  };
  struct Row {
    const char* what;
    std::vector<Holding> holdings;
    uint64_t amount;
    uint64_t average;
    float difference;
  };
  // In the first row 7.5 is cut to 7 and 0.9 to 0, which makes 7, while the difference keeps its
  // fractions: 4.5 + 0.5 = 5. In the saturating row either product of 1e19 fits into 64 bits, but
  // their sum of 2e19 doesn't. A price that is not a number has no whole value, so it adds 0 to
  // the amount, although the difference still shows it.
  const Row rows[] = {
      {"each product is cut toward zero", {{2.5f, 1.0f, 3}, {0.9f, 0.4f, 1}}, 7, 3, 5.0f},
      {"a stock without shares adds nothing", {{100.0f, 50.0f, 0}}, 0, 0, 0.0f},
      {"a product past the range is held at the top", {{270.0f, 1.0f, kMax}}, kMax, kMax, 269.0f * 1.8446744e19f},
      {"the sum saturates", {{1.0e9f, 0.0f, 10'000'000'000ULL}, {1.0e9f, 0.0f, 10'000'000'000ULL}}, kMax, 0,
       2.0e19f},
      {"a price that is not a number counts nothing", {{NAN, 2.0f, 4}}, 0, 8, NAN},
  };
  for (const Row& row : rows) {
    // The player is shared by the rows, so the counts are cleared first or holdings of a longer
    // row would be added to a shorter one.
    for (Stock& stock : player().stocks) stock.sharesCount = 0;
    for (std::size_t i = 0; i < row.holdings.size(); ++i) {
      player().stocks[i].sharesPrice = row.holdings[i].price;
      player().stocks[i].sharesAVG = row.holdings[i].average;
      player().stocks[i].sharesCount = row.holdings[i].count;
    }
    market().CalcStocks();
    EXPECT_EQ(market().CurrentStocksAmount(), row.amount) << row.what;
    EXPECT_EQ(market().StocksAVG(), row.average) << row.what;
    // NaN compares unequal to itself, so it needs a check of its own.
    if (std::isnan(row.difference))
      EXPECT_TRUE(std::isnan(market().CurrentStockDifference())) << row.what;
    else
      EXPECT_FLOAT_EQ(market().CurrentStockDifference(), row.difference) << row.what;
  }
}

TEST_F(MarketTest, TheNextItemEventFiresOnceEachTimeTheCashRisesToItsPrice) {
  startOffline();
  const tolvex::Item* next = tolvex::MM::PlayerManager().NextItem();
  ASSERT_NE(next, nullptr);
  const auto price = static_cast<uint64_t>(next->price);
  EventCount affordable(market().CanBuyNewItemEvent());
  // The event belongs to the rise and not to the state: reaching the price raises it, 5 more
  // doesn't, and falling below the price makes it ready again. The expected counts add up over the
  // rows, while CanBuyNewItem() follows the cash of the moment.
  const uint64_t cash[] = {price - 1, price, price + 5, price - 1, price};
  const int expected[] = {0, 1, 1, 1, 2};
  for (std::size_t i = 0; i < std::size(cash); ++i) {
    player().tolvexCash = cash[i];
    second();
    EXPECT_EQ(affordable.raised, expected[i]) << "cash " << cash[i];
    EXPECT_EQ(tolvex::MM::PlayerManager().CanBuyNewItem(), cash[i] >= price) << "cash " << cash[i];
  }
}

TEST_F(MarketTest, ASeededDayOfTheMarketOffline) {
  startOffline();
  // The seed must be set before the new player is made, because the starting values are drawn from
  // the same generator. With it the whole day runs the same way each time.
  tolvex::MM::DataManager().Random().seed(20260504);
  auto fresh = std::make_shared<tolvex::Player>(tolvex::Player::Default(now(), [](int32_t low, int32_t high) {
    return tolvex::MM::DataManager().Random().Next(low, high);
  }));
  players().SetPlayer(fresh);
  for (Stock& stock : player().stocks) {
    stock.sharesCount = 1000;
    stock.sharesAVG = stock.sharesPrice;
  }
  // Collects the names of the changes in the order they are applied, which works without a server
  // because offline changes raise this event too.
  std::vector<std::string> applied;
  tolvex::MM::PlayerManager().SyncPlayerDataEvent().Add(
      engine::Delegate<const std::string&>::Bind(this, "applied", [&](const std::string& name) {
        applied.push_back(name);
      }));
  EventCount news(market().ChangeNews());

  const DateTime start = now();
  float lowest = 1e9f;
  float highest = -1e9f;
  // A day and the two seconds after it, in which the last item of the day breaks.
  for (int s = 0; s < 24 * 3600 + 2; ++s) {
    second();
    for (const Stock& stock : player().stocks) {
      lowest = std::min(lowest, stock.sharesPrice);
      highest = std::max(highest, stock.sharesPrice);
    }
  }
  // A price may pass a limit by less than one step before it turns back or stops.
  EXPECT_GE(lowest, 5.0f - 1.0f);
  EXPECT_LE(highest, 270.0f + 1.0f);
  EXPECT_LT(lowest, 60.0f) << "the prices do move";
  EXPECT_GT(highest, 150.0f);

  const auto breaks = std::count(applied.begin(), applied.end(), "AddNew");
  EXPECT_EQ(breaks, 24) << "one break an hour, the first an hour after the start";
  EXPECT_EQ(news.raised, 24);
  // After 24 breaks the list holds 12 items, so old ones have been dropped. The last is the
  // pending one, due 25 hours after the start.
  EXPECT_EQ(player().news.size(), 12u);
  EXPECT_EQ(player().news.back().appearTime, start + TimeSpan(25, 0, 0));
  // A movement lasts 20 minutes at most, which makes at least three an hour for a stock; 11 * 24 *
  // 3 is 792.
  EXPECT_GT(std::count(applied.begin(), applied.end(), "StockStep"), 11 * 24 * 3);
  EXPECT_FALSE(market().IsNewsProcessing());

  uint64_t amount = 0;
  // Multiplies as float and cuts each product before adding, since cutting the total instead could
  // differ from the market's sum by several units.
  for (const Stock& stock : player().stocks)
    amount += static_cast<uint64_t>(stock.sharesPrice * static_cast<float>(stock.sharesCount));
  market().CalcStocks();
  EXPECT_EQ(market().CurrentStocksAmount(), amount);
}

// With a server: the pending item is due in an hour, and every stock rests far from its next step.
class NewsLoopTest : public MarketTest {
 protected:
  void SetUp() override {
    MarketTest::SetUp();
    startWithServer();
    // The news test runs over four hours, so the steps are put off by two days to keep StockStep
    // out of a queue that is expected to hold AddNew alone.
    for (Stock& stock : player().stocks) stock.nextStepTime = kStart + TimeSpan(2, 0, 0, 0);
    player().news.assign(1, player().news.back());
    player().news[0].stockID = 3;
    player().news[0].isGood = true;
    player().news[0].appearTime = kStart + TimeSpan(1, 0, 0);
  }
};

TEST_F(NewsLoopTest, TheNewsBreaksOnTheHourOnceAndQueuesTheNextAnHourLater) {
  EventCount news(market().ChangeNews());
  Stock& stock = player().stocks[3];
  stock.sharesPrice = 100.0f;
  for (int hour = 1; hour <= 4; ++hour) {
    const DateTime due = player().news.back().appearTime;
    // The last pass brings the clock exactly to the due time and still expects an empty queue, so
    // the break comes in the second after it.
    while (now() < due) {
      second();
      ASSERT_THAT(namesOf(takeQueued(false)), ::testing::IsEmpty()) << "not before " << due.ToString();
    }
    second();
    std::vector<tolvex::SyncData> sent = takeQueued(false);
    ASSERT_THAT(namesOf(sent), ::testing::ElementsAre("AddNew")) << "hour " << hour;
    seconds(3);
    EXPECT_TRUE(takeQueued(false).empty()) << "one break in flight at a time";
    EXPECT_TRUE(market().IsNewsProcessing());

    // A copy is needed, because the echo adds the next item to the list and back() then means
    // another one.
    const tolvex::New breaking = player().news.back();
    players().PlayerDataWasSync(sent[0]);
    EXPECT_EQ(news.raised, hour);
    EXPECT_FALSE(market().IsNewsProcessing());
    ASSERT_EQ(player().news.size(), static_cast<std::size_t>(hour + 1));
    // The next time is counted from the item's own time and not from the echo, which came some
    // seconds later. Otherwise the delay would add up hour after hour.
    EXPECT_EQ(player().news.back().appearTime, breaking.appearTime + TimeSpan(1, 0, 0));
    const std::vector<std::string>& params = *sent[0].actionParams;
    EXPECT_EQ(player().news.back().stockID, std::stoi(params[2]));
    EXPECT_EQ(player().news.back().isGood, params[3] == "1");
    const Stock& moved = player().stocks[static_cast<std::size_t>(breaking.stockID)];
    // The echo carries the kind of the next item as well, so this makes sure that the direction
    // comes from the item that has just broken.
    EXPECT_EQ(moved.stepPriceValue > 0.0f, breaking.isGood) << "the broken item's kind sets the direction";
  }
}

TEST_F(NewsLoopTest, StocksAtTheLimitsGetNewsThatTurnsThemBack) {
  // An item already overdue breaks in the first second, without waiting for an hour.
  player().news[0].appearTime = kStart - TimeSpan(0, 0, 1);
  struct Row {
    float price;
    const char* kind;
  };
  // 9.5 lies close to the lower limit of 5, so the next item must be good (1) and push the price
  // up; 265.5 lies close to 270 and needs a bad one (0). An even draw would agree eight times
  // running in just 1 of 256 attempts.
  for (const Row row : {Row{9.5f, "1"}, Row{265.5f, "0"}}) {
    // The next item may concern whichever stock is drawn, so all of them get the price.
    for (Stock& stock : player().stocks) stock.sharesPrice = row.price;
    for (int i = 0; i < 8; ++i) {
      second();
      std::vector<tolvex::SyncData> sent = takeQueued(false);
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ((*sent[0].actionParams)[3], row.kind) << "price " << row.price;
      players().PlayerDataWasSync(sent[0]);
      // The echo has put the next item an hour ahead; moving it into the past makes the next round
      // break at once.
      player().news.back().appearTime = now() - TimeSpan(0, 0, 1);
    }
  }
}

TEST(NewsTexts, CountdownsShowHoursAndAgesShowDays) {
  struct Row {
    TimeSpan span;
    const char* countdown;
    const char* age;
  };
  // The countdown counts days as hours, so 1 day, 3 hours and 4 minutes read 27 H 4 MIN, while the
  // age keeps the day apart. Smaller units are cut and not rounded, as 5:30 shows with 5 MIN, and
  // a time already past reads as zero.
  const Row rows[] = {
      {TimeSpan(0, 0, -30), "0 SEC", "0M AGO"},
      {TimeSpan(0, 0, 0), "0 SEC", "0M AGO"},
      {TimeSpan(0, 0, 59), "59 SEC", "0M AGO"},
      {TimeSpan(0, 5, 30), "5 MIN", "5M AGO"},
      {TimeSpan(0, 59, 59), "59 MIN", "59M AGO"},
      {TimeSpan(1, 0, 0), "1 H 0 MIN", "1H 0M AGO"},
      {TimeSpan(1, 5, 0), "1 H 5 MIN", "1H 5M AGO"},
      {TimeSpan(2, 7, 0), "2 H 7 MIN", "2H 7M AGO"},
      {TimeSpan(1, 3, 4, 0), "27 H 4 MIN", "1D 3H 4M AGO"},
      {TimeSpan(2, 0, 0, 0), "48 H 0 MIN", "2D 0H 0M AGO"},
  };
  for (const Row& row : rows) {
    const std::string countdown = tolvex::NewsPanel::CountdownText(row.span);
    EXPECT_EQ(engine::Text::StripMarkup(countdown), row.countdown);
    // A search that may match at position 0 alone makes this a test of how the text begins.
    // StripMarkup() removes the colour and size above, so they are checked here.
    EXPECT_EQ(countdown.rfind("<color=#FFFA2BFF><size=29>", 0), 0u);
    EXPECT_EQ(tolvex::NewsPanel::AgeText(row.span), row.age);
  }
}

}  // namespace
}  // namespace tradingtest
