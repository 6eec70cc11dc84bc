/*
 * Checks the server's calendar side without a network: trading hours, the quote walk, contests,
 * the close of a day, device seats, the journal and the settings. Moments are passed in as fixed
 * DateTime values, so results do not depend on the real clock. What must outlast a restart is
 * written by one object and read back by a second one on the same path. The contest and
 * trading-day tests change records in a PlayerStore directly, run the closing function and then
 * read the messages left in those records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ContestCalendar.h"
#include "DeviceSeats.h"
#include "ExchangeHours.h"
#include "Journal.h"
#include "PlayerStore.h"
#include "QuoteFeed.h"
#include "ServerSettings.h"
#include "TradingDay.h"
#include "player/Parser.h"

#include <yaml-cpp/yaml.h>

namespace {

using engine::DateTime;
using namespace tolvex::server;
using Kind = tolvex::Enumerators::TournamentPrizeType;

class ServerFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The process id keeps test programs running side by side apart, and the test name does the same
  // within one process. The name is available because the fixture is built when its test is
  // already current.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("tolvex-calendar-" + std::to_string(::getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// Times are in UTC: 9:30 to 16:00 in New York is 14:30 to 21:00 in winter and 13:30 to 20:00 in
// summer.
TEST(ServerExchangeHours, TradingHoursFollowNewYorksSummerTimeWeekendsAndHolidays) {
  const ExchangeHours hours(ServerSettings::DefaultHolidays());
  const struct {
    DateTime now;
    bool open;
  } cases[] = {
      {DateTime(2026, 3, 4, 14, 29, 59), false},  // a winter Wednesday opens at 14:30
      {DateTime(2026, 3, 4, 14, 30, 0), true},
      {DateTime(2026, 3, 4, 21, 0, 0), true},  // both ends count as open
      {DateTime(2026, 3, 4, 21, 0, 1), false},
      {DateTime(2026, 3, 9, 13, 30, 0), true},  // summer time from the second Sunday of March
      {DateTime(2026, 6, 3, 20, 0, 1), false},
      {DateTime(2026, 11, 2, 14, 0, 0), false},  // winter again from the first Sunday of November
      {DateTime(2026, 3, 7, 15, 0, 0), false},   // Saturday
      {DateTime(2026, 7, 3, 15, 0, 0), false},   // a holiday
  };
  for (const auto& c : cases) EXPECT_EQ(hours.IsOpen(c.now), c.open) << c.now.ToString();
  // The offset is what winter adds to the summer hours: 13:30 plus 3600 seconds is 14:30.
  EXPECT_EQ(ExchangeHours::Offset(DateTime(2026, 3, 4)).TotalSeconds(), 3600);
  EXPECT_EQ(ExchangeHours::Offset(DateTime(2026, 6, 3)).TotalSeconds(), 0);
  // Monday morning: the last close was Friday's.
  EXPECT_EQ(hours.LastCloseAtOrBefore(DateTime(2026, 3, 9, 9, 0, 0)), DateTime(2026, 3, 6, 21, 0, 0));
}

TEST_F(ServerFilesTest, QuotesWalkFromTheSeedOnlyWhileTheExchangeIsOpenAndGoOnAfterARestart) {
  const ExchangeHours hours(ServerSettings::DefaultHolidays());
  const DateTime open(2026, 3, 4, 14, 30, 0);
  QuoteFeed first(30, 7, 60, hours), same(30, 7, 60, hours), other(30, 8, 60, hours);
  EXPECT_EQ(tolvex::Parser::Parse(first.Quotes()), tolvex::Parser::Parse(same.Quotes()));
  EXPECT_NE(tolvex::Parser::Parse(first.Quotes()), tolvex::Parser::Parse(other.Quotes()));
  for (const auto& quote : first.Quotes()) {
    EXPECT_GE(quote.price, 20.0f);
    EXPECT_LE(quote.price, 220.0f);
    EXPECT_EQ(quote.chance, 0.0f);
  }

  EXPECT_FALSE(first.Advance(open.AddSeconds(-60))) << "closed: the quotes stand still";
  // 59 of the step's 60 seconds have passed, so nothing moves yet.
  EXPECT_FALSE(first.Advance(open.AddSeconds(59)));
  const auto before = first.Quotes();
  EXPECT_TRUE(first.Advance(open.AddSeconds(60)));
  EXPECT_EQ(first.Steps(), 1u);
  const auto after = first.Quotes();
  int moved = 0;
  // The change is a percentage of the price before the session's first step: from 100 to 101 gives
  // a chance of 1.
  for (std::size_t i = 0; i < after.size(); ++i) {
    moved += after[i].price != before[i].price ? 1 : 0;
    EXPECT_NEAR(after[i].chance, (after[i].price - before[i].price) * 100.0f / before[i].price, 1e-3f);
  }
  EXPECT_GT(moved, 20);

  // Kept in a file, the walk goes on after a restart as if none had been.
  const std::filesystem::path file = dir / "quotes.txt";
  {
    QuoteFeed kept(30, 7, 60, hours, file);
    kept.Advance(open.AddSeconds(60));
  }
  QuoteFeed again(30, 7, 60, hours, file);
  // One call catches up on all steps due: the restored feed stands at step 1 and makes nine more,
  // to 600 / 60 = 10. The uninterrupted feed does the same, so their texts must match.
  again.Advance(open.AddSeconds(600));
  first.Advance(open.AddSeconds(600));
  EXPECT_EQ(again.Steps(), 10u);
  EXPECT_EQ(tolvex::Parser::Parse(again.Quotes()), tolvex::Parser::Parse(first.Quotes()));

  // The next day counts its changes from the close.
  first.Advance(DateTime(2026, 3, 5, 14, 30, 0));
  for (const auto& quote : first.Quotes()) EXPECT_EQ(quote.chance, 0.0f);
}

TEST_F(ServerFilesTest, TheRunningContestIsKeptAcrossARestartAndTheNextOneFollowsIt) {
  ServerSettings settings;
  settings.contestMinutes = 2;
  const DateTime start(2026, 3, 4, 15, 0, 0);
  {
    ContestCalendar calendar(settings, dir / "contest.txt", start);
    EXPECT_EQ(calendar.Current().ID, 1);
    EXPECT_EQ(calendar.End(), start.AddSeconds(120));
    EXPECT_FALSE(calendar.HasEnded(start.AddSeconds(119)));
    EXPECT_TRUE(calendar.HasEnded(start.AddSeconds(120)));
    EXPECT_EQ(calendar.Current().androidPrizes, ServerSettings::DefaultAndroidPrizes());
  }
  // The contest in the file wins over the time given here; otherwise the start would read 100
  // seconds late.
  ContestCalendar reread(settings, dir / "contest.txt", start.AddSeconds(100));
  EXPECT_EQ(reread.Current().ID, 1);
  EXPECT_EQ(reread.Current().tournamentStart, start);
  // The next contest begins at the moment of the call, second 121, and not at the previous end,
  // second 120. It lasts to second 241, so it is still running at second 200.
  reread.StartNext(start.AddSeconds(121));
  ContestCalendar next(settings, dir / "contest.txt", start.AddSeconds(200));
  EXPECT_EQ(next.Current().ID, 2);
  EXPECT_EQ(next.Current().tournamentStart, start.AddSeconds(121));
}

TEST_F(ServerFilesTest, AContestRanksItsPlayersAsItsStandingsDoAndPaysEachOnce) {
  PlayerStore store(dir);
  const DateTime now(2026, 3, 4, 15, 0, 0);
  // These references are used after further Create calls, so the store must not move a record when
  // it grows.
  auto& ann = store.Create("ann", now);
  auto& bob = store.Create("bob", now);
  auto& cy = store.Create("cy", now);
  // From 100000 cash and 5 spins, ann comes to 105000 and 3, bob to 99000 and 4, cy to 100000 and
  // 6.
  ann.record.contestCash += 5000, ann.record.contestSpins -= 2;
  bob.record.contestCash -= 1000, bob.record.contestSpins -= 1;
  cy.record.contestSpins += 1;  // a free spin from a bonus is no play
  ServerSettings settings;
  ContestCalendar calendar(settings, dir / "contest.txt", now);

  // The list is ordered by cash: ann, cy, bob. cy keeps the second position but gets no place, and
  // bob is not moved up, so his prize is the one for place 3.
  const auto results = RankContest(store, calendar.Current());
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].id, *ann.record.uniqID);
  EXPECT_EQ(results[0].place, 1u);
  EXPECT_EQ(results[0].androidPrize, tolvex::TournamentPrize(Kind::FC, 10));
  EXPECT_EQ(results[1].id, *cy.record.uniqID);
  EXPECT_FALSE(results[1].place) << "cy did not play";
  EXPECT_EQ(results[2].place, 3u) << "bob's place is the standings' place";
  EXPECT_EQ(results[2].androidPrize, tolvex::TournamentPrize(Kind::TolvexCash, 20));

  const DateTime end = calendar.End();
  // The message must take the cash reached, 105000, before cash and spins go back to 100000 and 5
  // for the next contest.
  ASSERT_TRUE(ApplyContestResult(ann.record, results[0], end));
  const auto& mine = ann.record.globalMassagesPack.packOfTournamentMessages;
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine[0]->Rank, "1");
  EXPECT_EQ(mine[0]->AndroidPrize, tolvex::TournamentPrize(Kind::FC, 10));
  EXPECT_EQ(mine[0]->DateEnded, end);
  EXPECT_EQ(mine[0]->ContestCash, "105000");
  EXPECT_EQ(ann.record.contestCash, 100000u);
  EXPECT_EQ(ann.record.contestSpins, 5u);
  EXPECT_FALSE(ApplyContestResult(ann.record, results[0], end)) << "paid once";
  ASSERT_TRUE(ApplyContestResult(cy.record, results[1], end));
  EXPECT_EQ(cy.record.globalMassagesPack.packOfTournamentMessages[0]->Rank, "UNRANKED");
  EXPECT_FALSE(cy.record.globalMassagesPack.packOfTournamentMessages[0]->AndroidPrize);
}

TEST_F(ServerFilesTest, ADayOfRealStocksEndsInASummaryBeltsAndTitleHolders) {
  PlayerStore store(dir);
  const DateTime close(2026, 3, 4, 21, 0, 0);
  auto& ann = store.Create("ann", close);
  auto& bob = store.Create("bob", close);
  store.Create("cy", close);
  std::vector<tolvex::RealTimeStock> quotes(30);
  quotes[2].price = 30.0f;
  // ann's shares cost 5 * 20 = 100 and are worth 5 * 30 = 150 at the close. bob brings a gain of
  // 10 already booked in lossGain.
  ann.record.stocksRT[2].price = 20.0f, ann.record.stocksRT[2].count = 5;  // $50 up
  bob.record.lossGain = 10.0f;

  const auto changed = CloseTradingDay(store, quotes, close);
  EXPECT_EQ(changed.size(), 3u) << "the traders' summaries and every power place";
  EXPECT_EQ(ann.record.iFCPowerRank.gBelt, 1u);
  EXPECT_EQ(ann.record.iFCPowerRank.score, 7u);
  // This rank counts from 0, while the rank in the day's summary below counts from 1.
  EXPECT_EQ(ann.record.iFCPowerRank.rank, 0u);
  EXPECT_EQ(bob.record.iFCPowerRank.sBelt, 1u);
  EXPECT_EQ(bob.record.iFCPowerRank.rank, 1u);
  const auto& summaries = ann.record.globalMassagesPack.packOfStockMessages;
  ASSERT_EQ(summaries.size(), 1u);
  const auto day = tolvex::Parser::DeParse<tolvex::StockSend>(*summaries[0]->Description(), tolvex::StockSend::MessageLevel);
  EXPECT_EQ(day.date, close);
  EXPECT_EQ(day.rank, 1u);
  EXPECT_EQ(day.invested, 100u);
  EXPECT_FLOAT_EQ(day.lossGain, 50.0f);
  ASSERT_EQ(day.iFCTitleHolders.size(), 3u);
  EXPECT_EQ(day.iFCTitleHolders[0].name, "ann");
  EXPECT_EQ(day.iFCTitleHolders[1].name, "bob");
  EXPECT_FLOAT_EQ(day.iFCTitleHolders[1].lossGain, 10.0f);
  EXPECT_TRUE(CloseTradingDay(store, quotes, close).empty()) << "a close is summed up once";
}

TEST(ServerDeviceSeats, ALoginTakesTheSeatAndAnAskOnlyAFreeOne) {
  DeviceSeats seats;
  // Take returns the device it put out of the seat, or nothing if the seat was free or already its
  // own. TakeIfFree puts nobody out and tells whether the asking device has the seat.
  EXPECT_FALSE(seats.Take("P-1", 1));
  EXPECT_FALSE(seats.Take("P-1", 1)) << "taken again by the same device";
  EXPECT_FALSE(seats.TakeIfFree("P-1", 2));
  EXPECT_EQ(seats.Take("P-1", 2), 1u);
  EXPECT_FALSE(seats.Holds("P-1", 1));
  EXPECT_TRUE(seats.TakeIfFree("P-1", 2));
  // A device holds one seat at a time, so device 2 going to P-2 leaves P-1 free for device 1.
  EXPECT_FALSE(seats.Take("P-2", 2)) << "moving to another player gives up the first seat";
  EXPECT_TRUE(seats.TakeIfFree("P-1", 1));
  seats.Leave(2);
  EXPECT_TRUE(seats.TakeIfFree("P-2", 3));
}

TEST_F(ServerFilesTest, TheJournalWritesOutsideTextSafeAndARepeatOnce) {
  Journal journal(dir / "journal.txt");
  const DateTime now(2026, 3, 4, 15, 0, 0);
  // Written as they are, the tab and the newline would add a field and a line to a file that keeps
  // one record per line with tabs between fields.
  journal.Record(now, "support", "P-1", {"P-1", "help\x1b[2J\tme\nplease \\"});
  journal.Record(now, "notification", "P-1/5", {"P-1", "5", "259200000", "token"});
  // The time is no part of what makes a repeat: same kind and key one second later adds nothing,
  // so four calls leave three lines.
  journal.Record(now.AddSeconds(1), "notification", "P-1/5", {"P-1", "5", "259200000", "token"});
  journal.Record(now, "support", "P-2", {"P-2", std::string(Journal::MaxFieldLength + 10, 'x')});
  // The journal is still open, so Record must have brought its lines to the file by the time it
  // returns.
  std::ifstream in(dir / "journal.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_THAT(lines[0], ::testing::EndsWith("\tsupport\tP-1\thelp\\x1b[2J\\tme\\nplease \\\\"));
  EXPECT_THAT(lines[1], ::testing::HasSubstr("\tnotification\tP-1\t5\t259200000\ttoken"));
  // A backslash in the text is written twice, so the single one in the cut mark cannot be mistaken
  // for text.
  EXPECT_THAT(lines[2], ::testing::EndsWith(std::string(Journal::MaxFieldLength, 'x') + "\\..."));
}

TEST(ServerSettingsFile, ReadsTheCalendarAndRefusesWhatCannotRun) {
  const auto read = [](const std::string& yaml) { return ServerSettings::Read(YAML::Load(yaml)); };
  const ServerSettings defaults = read("");
  EXPECT_FALSE(defaults.clockStart);
  EXPECT_EQ(defaults.contestMinutes, 1440);
  EXPECT_FALSE(defaults.holidays.empty());
  const ServerSettings given = read(
      "clock: '2026-03-04 15:00:00'\ncontest: {minutes: 2, prizes: [{kind: Vials, value: 3}]}\n"
      "quotes: {seed: 9, stepSeconds: 5}\nholidays: ['2026-03-05']\n");
  EXPECT_EQ(given.clockStart, DateTime(2026, 3, 4, 15, 0, 0));
  EXPECT_EQ(given.contestMinutes, 2);
  // Lists given in the file replace the default prizes and holidays and are not added to them.
  EXPECT_EQ(given.androidPrizes, std::vector<tolvex::TournamentPrize>{tolvex::TournamentPrize(Kind::Vials, 3)});
  EXPECT_EQ(given.quoteSeed, 9u);
  EXPECT_EQ(given.quoteStepSeconds, 5);
  EXPECT_EQ(given.holidays, std::vector<DateTime>{DateTime(2026, 3, 5)});
  // These texts are well-formed YAML, so the refusal has to come from Read: for a time or date
  // that does not exist, a zero length, an unknown prize kind, no prizes, or a list in place of a
  // map.
  for (const char* bad : {"clock: tomorrow", "clock: '2026-02-30'", "contest: {minutes: 0}",
                          "contest: {prizes: [{kind: Cars, value: 1}]}", "contest: {prizes: []}",
                          "quotes: {stepSeconds: 0}", "[1, 2]"})
    EXPECT_THROW(read(bad), std::runtime_error) << bad;
}

}  // namespace
