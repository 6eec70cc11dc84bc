/*
 * Pins the member order of the competition records and the text they are written as, then checks
 * the offline sample contest against both. The order matters because the text carries values
 * without names, so each value is known by its position alone. The sample's DATA member holds the
 * contest's own text, which the last test reads back into a record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/IFCPowerRank.h"
#include "player/IFCTitleHolders.h"
#include "player/Tournament.h"
#include "player/TournamentPrize.h"
#include "player/Parser.h"
#include "player/RecordTesting.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using tolvex::Parser;
using tolvex::Tournament;
using tolvex::TournamentPrize;
using tolvex::Enumerators::TournamentPrizeType;
using tolvex::testing::MemberNames;

TEST(CompetitionRecords, MembersInTextOrder) {
  EXPECT_EQ(MemberNames<tolvex::IFCPowerRank>(),
            (std::vector<std::string>{"rank", "name", "gBelt", "sBelt", "bBelt", "score"}));
  EXPECT_EQ(MemberNames<tolvex::IFCTitleHolders>(), (std::vector<std::string>{"name", "lossGain"}));
  EXPECT_EQ(MemberNames<TournamentPrize>(), (std::vector<std::string>{"prizeType", "value"}));
  EXPECT_EQ(MemberNames<Tournament>(), (std::vector<std::string>{"tournamentStart", "tournamentDuration",
                                                                 "androidPrizes", "iosPrizes", "ID", "DATA"}));
  EXPECT_EQ(Parser::Parse(tolvex::IFCPowerRank()), "0☀null☀0☀0☀0☀0");
  // An empty prize list leaves nothing between its two separators, while an unset string is
  // written as null.
  EXPECT_EQ(Parser::Parse(Tournament()), "0☀00:00:00☀☀☀0☀null");
}

TEST(Tournament, OfflineSampleContest) {
  const DateTime now(2026, 5, 4, 18, 30, 0);
  const Tournament t = Tournament::Sample(now);
  EXPECT_EQ(t.ID, 0);
  EXPECT_EQ(t.tournamentStart, now);
  EXPECT_EQ(t.tournamentDuration, TimeSpan(7, 0, 0, 0));
  EXPECT_EQ(t.androidPrizes, (std::vector<TournamentPrize>{{TournamentPrizeType::FC, 10},
                                                           {TournamentPrizeType::TolvexCash, 10},
                                                           {TournamentPrizeType::TolvexCash, 20},
                                                           {TournamentPrizeType::Vials, 5}}));
  EXPECT_EQ(t.iosPrizes, (std::vector<TournamentPrize>{{TournamentPrizeType::FC, 10},
                                                       {TournamentPrizeType::TolvexCash, 10},
                                                       {TournamentPrizeType::GiftCard, 10},
                                                       {TournamentPrizeType::Vials, 5}}));
  // Its own text, written before DATA was set.
  const std::string expected = std::to_string(now.Ticks()) + "☀7.00:00:00☀0☢10☭1☢10☭1☢20☭2☢5☀0☢10☭1☢10☭3☢10☭2☢5☀0☀null";
  // In a prize list ☭ stands between prizes and ☢ between a prize's type and its value, so 1☢20 is
  // TolvexCash 20. The seven days are written as 7.00:00:00.
  EXPECT_EQ(t.DATA, expected);
  const Tournament read = Parser::DeParse<Tournament>(*t.DATA);
  EXPECT_EQ(read.androidPrizes, t.androidPrizes);
  // The text ends in null where DATA stands, so the record read back has none and would not equal
  // t as a whole.
  EXPECT_FALSE(read.DATA.has_value());
}

}  // namespace
