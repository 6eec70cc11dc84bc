/*
 * Checks the change actions that move stock prices, publish news, book trades, halt trading and
 * take in market quotes. StockStep starts a price movement by setting its end and the price change
 * per second; AddNew publishes the pending news item, lengthens the movement of its stock and sets
 * that change anew. Both act only once their due time has passed, so the tests set times relative
 * to the game clock before each call. Table rows share one player, so each row first resets the
 * fields it depends on, and a refused call must leave the checked fields as they were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "PlayerActionsFixture.h"
#include "player/IFCTitleHolders.h"
#include "player/IRealTimeStockManager.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using tolvex::MM;
using tolvex::New;
using tolvex::RealTimeStock;
using tolvex::Stock;

class StockActions : public playertest::PlayerActionsTest {
 protected:
  // A stock whose movement ran out a minute ago.
  Stock sent(float price) {
    // The step time is now and the old end lies in the past, so a new movement counts its full
    // length from now.
    Stock stock;
    stock.sharesCount = 4;
    stock.sharesPrice = price;
    stock.sharesAVG = 100.0f;
    stock.nextChangeTime = now() - TimeSpan(0, 1, 0);
    stock.nextStepTime = now();
    return stock;
  }
};

TEST_F(StockActions, StockStepMovesTowardATargetWithinThePriceLimits) {
  struct Row {
    const char* what;
    float price;
    int32_t minutes, percent, direction;
    float step;
  };
  // The step is the distance to the target divided by the seconds of the movement. From 100 down
  // to 85 in 10 minutes gives -15 / 600 = -0.025. At the limits the target stops short: 260 rises
  // only to 270, giving 10 / 300, and 6 falls only to 5, giving -1 / 300.
  const Row rows[] = {
      {"up, clamped to the upper limit", 260.0f, 5, 10, 1, 10.0f / 300.0f},
      {"down", 100.0f, 10, 15, 0, -15.0f / 600.0f},
      {"any direction but 1 is down", 100.0f, 10, 15, 7, -15.0f / 600.0f},
      {"down, clamped to the lower limit", 6.0f, 5, 50, 0, -1.0f / 300.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The row before left this stock moving for several minutes, and StockStep would ignore the
    // call until that ends.
    player().stocks[2].nextChangeTime = now() - TimeSpan(0, 0, 1);
    run("StockStep", {{text(sent(row.price)), "2", std::to_string(row.minutes), std::to_string(row.percent),
                       std::to_string(row.direction)}});
    const Stock& stock = player().stocks[2];
    EXPECT_EQ(stock.sharesPrice, row.price) << "the sender's stock is taken";
    EXPECT_EQ(stock.sharesCount, 4u);
    // The end is counted from the clock, not from the end time inside the sent stock.
    EXPECT_EQ(stock.nextChangeTime, now() + TimeSpan(0, row.minutes, 0));
    EXPECT_FLOAT_EQ(stock.stepPriceValue, row.step);
  }
}

TEST_F(StockActions, StockStepWaitsForTheMovementAndRefusesBadInput) {
  const Stock before = player().stocks[1];
  // A movement that ends exactly now still counts as running; it must lie in the past before a new
  // one starts.
  player().stocks[1].nextChangeTime = now();
  run("StockStep", {{text(sent(50.0f)), "1", "5", "5", "1"}});
  EXPECT_EQ(player().stocks[1].sharesPrice, before.sharesPrice) << "a movement not yet over changes nothing";
  run("StockStep", {{"garbage", "1"}});  // not read while the movement runs
  EXPECT_EQ(player().stocks[1].sharesPrice, before.sharesPrice);

  // With the movement over, the texts are read and bad ones are refused. A refusal starts no
  // movement, so the stock stays due for all the rows.
  player().stocks[1].nextChangeTime = now() - TimeSpan(0, 0, 1);
  struct Row {
    const char* what;
    std::vector<std::string> texts;
  };
  // Each row spoils or drops one text of a call that would otherwise be accepted, so the refusal
  // can be put down to that text.
  const Row rows[] = {
      {"an index past the stocks", {text(sent(50.0f)), "11", "5", "5", "1"}},
      {"a negative index", {text(sent(50.0f)), "-1", "5", "5", "1"}},
      {"a movement of no minutes", {text(sent(50.0f)), "1", "0", "5", "1"}},
      {"a movement of negative minutes", {text(sent(50.0f)), "1", "-3", "5", "1"}},
      {"a price that is no number", {text(sent(NAN)), "1", "5", "5", "1"}},
      {"a null stock", {"null", "1", "5", "5", "1"}},
      {"a missing direction", {text(sent(50.0f)), "1", "5", "5"}},
  };
  for (const Row& row : rows) {
    EXPECT_TRUE(fails("StockStep", row.texts)) << row.what;
    EXPECT_EQ(player().stocks[1].sharesPrice, before.sharesPrice) << row.what << " leaves the stock";
  }
}

TEST_F(StockActions, AddNewPublishesThePendingItemAndQueuesTheNext) {
  auto& news = player().news;
  // AddNew works on the last item of the list as the pending one, so the list is cut to a single
  // item whose stock, tone and due time are known.
  news.assign(1, New());
  news[0].stockID = 4;
  news[0].isGood = true;
  news[0].appearTime = now() - TimeSpan(0, 0, 1);
  Stock& stock = player().stocks[4];
  stock.sharesPrice = 100.0f;
  // The stock is a reference that the action changes, so the old times are copied first to work
  // out the expected values.
  const DateTime oldChange = stock.nextChangeTime;

  const DateTime nextStep = stock.nextStepTime;
  // The texts are minutes, percent, then stock, good flag and headline of the next item. Which
  // stock moves, and whether up or down, comes from the pending item: stock 4 with good news aims
  // from 100 at 120.
  run("AddNew", {{"10", "20", "6", "0", "3"}});
  EXPECT_EQ(stock.nextChangeTime, oldChange + TimeSpan(0, 10, 0)) << "extended from its old value, not from now";
  // The distance to the target is spread over every step the lengthened movement has left, so the price stops at
  // the target rather than running past it for the rest of the old movement.
  const double stepsLeft = (stock.nextChangeTime - nextStep).TotalSeconds();
  EXPECT_FLOAT_EQ(stock.stepPriceValue, static_cast<float>(20.0 / stepsLeft));
  EXPECT_NEAR(100.0f + stock.stepPriceValue * static_cast<float>(stepsLeft), 120.0f, 1e-3f);
  ASSERT_EQ(news.size(), 2u);
  EXPECT_EQ(news[1].stockID, 6);
  EXPECT_FALSE(news[1].isGood);
  EXPECT_EQ(news[1].textID, 3);
  // The next item is due one hour after the one just published, not one hour from now. That leaves
  // it almost an hour in the future, so the call below finds nothing due.
  EXPECT_EQ(news[1].appearTime, news[0].appearTime + TimeSpan(1, 0, 0));

  // Not yet due: nothing happens, whatever the parameters say.
  run("AddNew", {{"x"}});
  EXPECT_EQ(news.size(), 2u);

  // A movement that ran out long ago gives the news its whole length from the stock's next step.
  news.back().appearTime = now() - TimeSpan(0, 0, 1);
  news.back().stockID = 4;
  news.back().isGood = false;
  // Adding 10 minutes to an end two hours ago would still lie in the past, leaving no steps to
  // spread the change over. The length therefore runs from the next step, which is now: bad news
  // takes 20 off in 600 seconds.
  stock.nextChangeTime = now() - TimeSpan(2, 0, 0);
  stock.nextStepTime = now();
  run("AddNew", {{"10", "20", "6", "0", "3"}});
  EXPECT_EQ(stock.nextChangeTime, now() + TimeSpan(0, 10, 0));
  EXPECT_FLOAT_EQ(stock.stepPriceValue, -20.0f / 600.0f);
  news.resize(2);

  // The list keeps the newest twelve.
  news.assign(12, news[1]);
  // The headline numbers mark the old positions, so a 1 at the front shows that item 0 was dropped
  // when the thirteenth came in.
  for (std::size_t i = 0; i < news.size(); ++i) news[i].textID = static_cast<int32_t>(i);
  news.back().appearTime = now() - TimeSpan(0, 0, 1);
  run("AddNew", {{"5", "5", "0", "1", "0"}});
  ASSERT_EQ(news.size(), 12u);
  EXPECT_EQ(news.front().textID, 1) << "the oldest item went";
  // After the drop the item published last sits at index 10 and the new one at index 11.
  EXPECT_EQ(news.back().appearTime, news[10].appearTime + TimeSpan(1, 0, 0));
}

TEST_F(StockActions, AddNewRefusesWhatWouldBreakTheNews) {
  auto& news = player().news;
  news.assign(1, New());
  news[0].appearTime = now() - TimeSpan(0, 0, 1);
  struct Row {
    const char* what;
    int32_t pendingStock;
    std::vector<std::string> texts;
  };
  // The texts "5", "5", "0", "1", "0" are sound, and the rows depart from them in one respect; the
  // first row keeps them and spoils the pending item's stock instead. The good flag decides which
  // headline list bounds the last text, hence 30 for good news and 33 for bad.
  const Row rows[] = {
      {"the pending item's stock is not held", 11, {"5", "5", "0", "1", "0"}},
      {"a next stock outside the stocks", 0, {"5", "5", "11", "1", "0"}},
      {"a good headline past the good headlines", 0, {"5", "5", "0", "1", "30"}},
      {"a bad headline past the bad headlines", 0, {"5", "5", "0", "0", "33"}},
      {"a movement of no minutes", 0, {"0", "5", "0", "1", "0"}},
      {"a missing headline", 0, {"5", "5", "0", "1"}},
  };
  for (const Row& row : rows) {
    news[0].stockID = row.pendingStock;
    // A refusal leaves the pending item due, so the next row gets past the time check as well.
    EXPECT_TRUE(fails("AddNew", row.texts)) << row.what;
    EXPECT_EQ(news.size(), 1u) << row.what;
  }
  // Without any item there is no due time to wait for, so the call is an error and not a quiet
  // no-op.
  news.clear();
  EXPECT_TRUE(fails("AddNew", {{"5", "5", "0", "1", "0"}})) << "no pending item";
}

TEST_F(StockActions, ChangeStockBooksSharesAndAverageOnly) {
  // The sent price and times differ from those of the held stock, so the checks below can tell
  // which fields were taken over.
  Stock traded = sent(77.0f);
  traded.sharesCount = 30;
  traded.sharesAVG = 42.5f;
  const Stock before = player().stocks[5];
  run("ChangeStock", {{text(traded), "5"}});
  EXPECT_EQ(player().stocks[5].sharesCount, 30u);
  EXPECT_EQ(player().stocks[5].sharesAVG, 42.5f);
  EXPECT_EQ(player().stocks[5].sharesPrice, before.sharesPrice);
  EXPECT_EQ(player().stocks[5].nextChangeTime, before.nextChangeTime);
  // A booked trade also asks the server for the player's rank, under the uniqID given by the
  // fixture. This is checked before the later calls in this test can add requests.
  ASSERT_EQ(requests().size(), 1u);
  EXPECT_EQ(requests()[0].name, "Request_GetMyStocksRank");
  EXPECT_EQ(requests()[0].param, (std::vector<std::string>{"player-1"}));

  // A sale of everything writes its average as "NaN", which reads as 0.
  traded.sharesCount = 0;
  traded.sharesAVG = NAN;
  const std::string withNaN = text(traded);
  ASSERT_NE(withNaN.find("NaN"), std::string::npos);
  run("ChangeStock", {{withNaN, "5"}});
  EXPECT_EQ(player().stocks[5].sharesAVG, 0.0f);
  EXPECT_EQ(player().stocks[5].sharesCount, 0u);

  EXPECT_TRUE(fails("ChangeStock", {{text(traded), "11"}}));
  EXPECT_TRUE(fails("ChangeStock", {{"null", "5"}}));
}

TEST_F(StockActions, ChangeNewMakesTheItemDueNow) {
  player().news[0].appearTime = now() + TimeSpan(0, 30, 0);
  run("ChangeNew", {{"0"}});
  EXPECT_EQ(player().news[0].appearTime, now());
  EXPECT_TRUE(fails("ChangeNew", {{"1"}}));

  // Named by its due time as well, only the item still pending is made due; one that broke meanwhile is not
  // mistaken for the next pending item at its index.
  const DateTime due = now() + TimeSpan(0, 40, 0);
  player().news.assign(2, player().news[0]);
  player().news[1].appearTime = due;
  // The due time sent is an hour off, so the item does not match. That is no error: the call ends
  // quietly and the item keeps its time.
  run("ChangeNew", {{"1", text(due + TimeSpan(1, 0, 0))}});
  EXPECT_EQ(player().news[1].appearTime, due);
  run("ChangeNew", {{"1", text(due)}});
  EXPECT_EQ(player().news[1].appearTime, now());
}

TEST_F(StockActions, RealStockTradesBookTheirGainOrLoss) {
  struct Row {
    const char* what;
    float price;
    uint64_t held;
    std::vector<std::string> texts;  // after the stock index
    float lossGain, newPrice, netWorth;
    uint64_t count;
  };
  // The trade price is cash divided by shares, here 1000 / 10 = 100. A buy books the rise on the
  // shares held before it, (100 - 90) * 5 = 50, and stores 100 as the new price. A sale books the
  // difference on the shares named, (100 - 90) * 7 = 70 even when only 5 are held, and keeps the
  // old price; the count stops at 0.
  const Row rows[] = {
      {"a buy revalues the shares held", 90.0f, 5, {"1000", "10", "1"}, 50.0f, 100.0f, -1000.0f, 15},
      {"a first buy books nothing", 0.0f, 0, {"500", "5", "1"}, 0.0f, 100.0f, -500.0f, 5},
      {"a buy at the same price books nothing", 100.0f, 5, {"1000", "10", "1"}, 0.0f, 100.0f, -1000.0f, 15},
      {"a sale books the difference", 90.0f, 5, {"500", "5", "0"}, 50.0f, 90.0f, 500.0f, 0},
      {"a sale of more than is held leaves none", 90.0f, 5, {"700", "7", "0"}, 70.0f, 90.0f, 700.0f, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Gain and net worth add up over trades, so they go back to zero for each row.
    player().lossGain = 0.0f;
    player().netWorthCash = 0.0f;
    player().stocksRT[3] = RealTimeStock();
    player().stocksRT[3].price = row.price;
    player().stocksRT[3].count = row.held;
    std::vector<std::string> texts = {"3"};
    texts.insert(texts.end(), row.texts.begin(), row.texts.end());
    run("ChangeRTStocks", texts);
    EXPECT_FLOAT_EQ(player().lossGain, row.lossGain);
    EXPECT_FLOAT_EQ(player().stocksRT[3].price, row.newPrice);
    EXPECT_FLOAT_EQ(player().netWorthCash, row.netWorth);
    EXPECT_EQ(player().stocksRT[3].count, row.count);
  }

  // The state after the last row: no shares, at a price of 90. The refused trades must leave both
  // as they are.
  const RealTimeStock before = player().stocksRT[3];
  for (const std::vector<std::string>& bad :
       std::vector<std::vector<std::string>>{{"3", "1000", "0", "1"},   // a buy of no shares has no price
                                             {"3", "NaN", "5", "1"},    // cash that is no number
                                             {"3", "inf", "5", "0"},    // nor infinite
                                             {"30", "1000", "5", "1"},  // past the 30 real stocks
                                             {"3", "1000", "5"}}) {     // no buy flag
    EXPECT_TRUE(fails("ChangeRTStocks", bad)) << bad[1] << " " << bad[2];
  }
  EXPECT_EQ(player().stocksRT[3].count, before.count);
  EXPECT_EQ(player().stocksRT[3].price, before.price);
}

TEST_F(StockActions, TradingHaltAndTheServersMarketActions) {
  // A price of 33 marks the sent list, so stock 0 shows whether the list was taken over.
  std::vector<Stock> halted(11, sent(33.0f));
  run("SetIsCanTradeState", {{"1", text(halted, tolvex::Player::TwinLevel)}});
  EXPECT_TRUE(player().isCanTrade);
  EXPECT_NE(player().stocks[0].sharesPrice, 33.0f) << "the stocks change only when trading halts";
  run("SetIsCanTradeState", {{"0", text(halted, tolvex::Player::TwinLevel)}});
  EXPECT_FALSE(player().isCanTrade);
  EXPECT_EQ(player().stocks[0].sharesPrice, 33.0f);
  // Reopening needs no list. It also sets the flag back to true, so the refused halts below can
  // show that the list is checked before the flag changes.
  run("SetIsCanTradeState", {{"1"}});
  EXPECT_TRUE(player().isCanTrade);
  EXPECT_TRUE(fails("SetIsCanTradeState", {{"0", "null"}}));
  EXPECT_TRUE(fails("SetIsCanTradeState", {{"0", ""}})) << "no stocks at all";
  EXPECT_TRUE(fails("SetIsCanTradeState", {{"0", text(std::vector<Stock>(10, sent(9.0f)), 0)}}));
  EXPECT_EQ(player().stocks.size(), 11u);
  EXPECT_TRUE(player().isCanTrade) << "a refused list leaves the flag";

  std::vector<RealTimeStock> quotes(30);
  quotes[2].price = 187.25f;
  std::vector<tolvex::IFCTitleHolders> holders(1);
  holders[0].name = "ann";
  holders[0].lossGain = -3.5f;
  // Quotes and title holders go to the real-time stock manager, not to the player's own stocksRT.
  run("ChangeStocksRT", {{text(quotes), text(holders)}});
  EXPECT_EQ(MM::RealTimeStockManager().realTimeStocks().size(), 30u);
  EXPECT_EQ(MM::RealTimeStockManager().realTimeStocks()[2].price, 187.25f);
  ASSERT_EQ(MM::RealTimeStockManager().titleHolders().size(), 1u);
  EXPECT_EQ(MM::RealTimeStockManager().titleHolders()[0].name, "ann");
  // The quotes are sound and only the second list is null, so the holder already stored must still
  // be there.
  EXPECT_TRUE(fails("ChangeStocksRT", {{text(quotes), "null"}}));
  EXPECT_EQ(MM::RealTimeStockManager().titleHolders().size(), 1u) << "nothing is set when one list is refused";

  run("EndedStocksRT", {{"ignored"}});
  // Exactly one request in the whole test: the halts and quotes above sent none, and the end of
  // the market data asks for the version.
  ASSERT_EQ(requests().size(), 1u);
  EXPECT_EQ(requests()[0].name, "Request_GetVersion");
  EXPECT_TRUE(requests()[0].isShowWait);
}

}  // namespace
