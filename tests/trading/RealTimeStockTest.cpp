/*
 * Checks the opening hours of the real-time stock market, the echoes that change its data, and the
 * value put on the player's items. A test sets the offset from UTC and the list of holidays, moves
 * the server clock and then reads the opening and closing times the manager worked out. The
 * fixture starts with a server, and the tests play the server's part by passing echoes to the
 * player manager. Without an offset a trading day runs from 13:30 to 20:00.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MarketFixture.h"
#include "player/IRealTimeStockManager.h"
#include "player/Parser.h"
#include "trading/RealTimeStockManager.h"

namespace tradingtest {
namespace {

using engine::DateTime;
using engine::TimeSpan;

class RealTimeStockTest : public MarketTest {
 protected:
  void SetUp() override {
    MarketTest::SetUp();
    startWithServer();
  }
  static tolvex::RealTimeStockManager& realStocks() {
    return dynamic_cast<tolvex::RealTimeStockManager&>(tolvex::MM::RealTimeStockManager());
  }
  // The clock has to be set before GetTradingData(), which works out the next trading day from it.
  static void at(DateTime clock) {
    tolvex::MM::TimerManager().ServerTime(clock);
    realStocks().GetTradingData();
  }
};

TEST_F(RealTimeStockTest, TradingHoursSkipWeekendsAndHolidaysInARow) {
  struct Row {
    const char* what;
    DateTime clock;
    TimeSpan offset;
    std::vector<DateTime> holidays;
    DateTime open;
  };
  const std::vector<DateTime> builtIn = tolvex::RealTimeStockManager::BuiltInHolidays();
  // Rows with a late clock show that a session already over is passed by, and the holiday rows
  // show that weekends and holidays are skipped in any mixture. In the offset row the times become
  // 18:30 to 01:00. Friday's session would close on a Saturday and Saturday's on a Sunday, so
  // Sunday 10 May is the first whose close falls on a weekday.
  const Row rows[] = {
      {"a Wednesday morning: that day", {2026, 5, 6, 10, 0, 0}, {}, {}, {2026, 5, 6, 13, 30, 0}},
      {"a Wednesday after the close: Thursday", {2026, 5, 6, 21, 0, 0}, {}, {}, {2026, 5, 7, 13, 30, 0}},
      {"a Friday after the close: Monday", {2026, 5, 8, 21, 0, 0}, {}, {}, {2026, 5, 11, 13, 30, 0}},
      {"a holiday Friday: Monday", {2020, 7, 3, 10, 0, 0}, {}, builtIn, {2020, 7, 6, 13, 30, 0}},
      {"a Saturday before a holiday Monday: Tuesday", {2020, 1, 18, 10, 0, 0}, {}, builtIn, {2020, 1, 21, 13, 30, 0}},
      {"that holiday Monday itself: Tuesday", {2020, 1, 20, 10, 0, 0}, {}, builtIn, {2020, 1, 21, 13, 30, 0}},
      {"two holidays in a row", {2026, 12, 24, 10, 0, 0}, {},
       {DateTime(2026, 12, 24), DateTime(2026, 12, 25)}, {2026, 12, 28, 13, 30, 0}},
      {"a holiday after the weekend", {2026, 5, 9, 10, 0, 0}, {}, {DateTime(2026, 5, 11)}, {2026, 5, 12, 13, 30, 0}},
      {"an offset past midnight makes Saturday the close's day", {2026, 5, 8, 10, 0, 0}, TimeSpan(5, 0, 0), {},
       {2026, 5, 10, 18, 30, 0}},
      {"a list with no trading day left does not hang", {2026, 5, 6, 10, 0, 0}, {}, {}, {2026, 5, 6, 13, 30, 0}},
  };
  for (const Row& row : rows) {
    std::vector<DateTime> holidays = row.holidays;
    // 800 days in a row from the clock's own date leave the search nothing to find within two
    // years. What matters is that it comes back with some time after the clock, so the row's
    // opening time isn't compared.
    if (std::string_view(row.what).starts_with("a list with no"))
      for (int d = 0; d < 800; ++d) holidays.push_back(DateTime(2026, 5, 6).AddDays(d));
    // The rows share one manager, so both settings are written anew for each, before at() works
    // out the hours.
    realStocks().Uts(row.offset);
    realStocks().Holidays(holidays);
    at(row.clock);
    if (std::string_view(row.what).starts_with("a list with no")) {
      EXPECT_GT(realStocks().MarketOpen(), row.clock) << row.what;
      continue;
    }
    EXPECT_EQ(realStocks().MarketOpen(), row.open) << row.what;
    EXPECT_EQ(realStocks().MarketClose(), row.open + TimeSpan(6, 30, 0)) << row.what;
  }
}

TEST_F(RealTimeStockTest, TheMarketIsOpenFromTheOpeningToTheCloseBothIncluded) {
  realStocks().Uts(TimeSpan());
  at({2026, 5, 6, 10, 0, 0});
  struct Row {
    DateTime clock;
    bool open;
  };
  for (const Row row : {Row{{2026, 5, 6, 13, 29, 59}, false}, Row{{2026, 5, 6, 13, 30, 0}, true},
                        Row{{2026, 5, 6, 20, 0, 0}, true}, Row{{2026, 5, 6, 20, 0, 1}, false}}) {
    // Just the clock moves here. The hours stay those worked out at 10:00, so the four rows test
    // the comparison at both ends, one second outside and exactly on the limit.
    tolvex::MM::TimerManager().ServerTime(row.clock);
    EXPECT_EQ(realStocks().CheckOpenMarket(), row.open) << row.clock.ToString();
  }
}

TEST_F(RealTimeStockTest, TheBlocksOffsetAndHolidaysApplyAtOnceAndEchoesRaiseTheChange) {
  at({2026, 5, 6, 10, 0, 0});
  // Neither setter is followed by GetTradingData(), so the new hours must come from the setters
  // themselves. Wednesday as a holiday moves the opening to Thursday, and the offset of minus one
  // hour then moves 13:30 to 12:30.
  realStocks().Holidays({DateTime(2026, 5, 6)});
  EXPECT_EQ(realStocks().MarketOpen(), DateTime(2026, 5, 7, 13, 30, 0)) << "the block's own holidays count";
  realStocks().Uts(TimeSpan(-1, 0, 0));
  EXPECT_EQ(realStocks().MarketOpen(), DateTime(2026, 5, 7, 12, 30, 0));

  int raised = 0;
  realStocks().ChangeStocks().Add(engine::Delegate<>::Bind(this, "count", [&] { ++raised; }));
  players().PlayerDataWasSync({"ChangeStocksRT", std::vector<std::string>{
                                                    tolvex::Parser::Parse(std::vector<tolvex::RealTimeStock>(30)),
                                                    tolvex::Parser::Parse(std::vector<tolvex::IFCTitleHolders>(3))}});
  players().PlayerDataWasSync({"ChangeRTStocks", std::vector<std::string>{"0", "100", "2", "1"}});
  players().PlayerDataWasSync({"ChangeFC", std::vector<std::string>{"1", "1"}});
  // Two raises are expected for the three echoes together, not one for each.
  EXPECT_EQ(raised, 2);
}

TEST_F(RealTimeStockTest, TheItemValueSumsEveryLevelUpToTheOwnedOne) {
  player().ShoesLevel = 1;
  // A level of -1 means nothing of that kind is owned, so the whole 4025 comes from the shoes,
  // where level 1 also counts the level below it.
  player().CarLevel = -1;
  player().WatchLevel = -1;
  player().HouseLevel = -1;
  player().GirlfriendLevel = -1;
  EXPECT_EQ(realStocks().CheckItems(), 4025);
}

}  // namespace
}  // namespace tradingtest
