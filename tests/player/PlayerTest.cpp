/*
 * Pins down the player record: the order and kind of its written members, its text form, the
 * starting values of a default player and the saturating arithmetic on amounts. The text tests
 * send records through Parser::DeParse and Parser::Parse and compare texts, so a member that is
 * lost, moved or formatted differently shows up. Default players come from Player::Default with a
 * fixed time and a draw function, seeded where ranges and totals are checked and scripted where
 * the exact sequence of draws matters. Many members exist twice, as a value and as a text twin
 * whose name differs in the case of its first letter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "content/ContentTables.h"
#include "player/Parser.h"
#include "player/Player.h"
#include "player/RecordTesting.h"
#include "player/StockSend.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using tolvex::Parser;
using tolvex::Player;
using tolvex::ValueKind;
using tolvex::testing::SeededDraw;
using namespace tolvex::Enumerators;

// A fixed moment instead of the system clock lets times derived from it be compared exactly. The
// golden text holds times placed around this moment, so the two must change together.
const DateTime kNow(2026, 5, 4, 18, 30, 0);

// Binary mode keeps the bytes as stored, which matters because the text is later compared whole. A
// file that cannot be opened yields an empty string, not an error, so the caller has to check for
// that.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Player, MembersInTextOrder) {
  struct Member {
    std::string_view name;
    ValueKind kind;
  };
  constexpr ValueKind Text = ValueKind::Text, U64 = ValueKind::UInt64, U32 = ValueKind::UInt32, I32 = ValueKind::Int32,
                      F = ValueKind::Float, B = ValueKind::Bool, L = ValueKind::List;
  // Members are written by position, without their names, so this order is the format itself.
  // Inserting or moving a member would make existing texts read into the wrong members. Numbers
  // stand next to their twins, while the twins of the lists and records come much later, after
  // ContestSpins.
  const std::vector<Member> expected = {
      {"clients", L},
      {"news", L},
      {"stocks", L},
      {"stocksRT", L},
      {"wheelBonuses", L},
      {"bonusWheel", L},
      {"globalMassagesPack", ValueKind::Record},
      {"iFCPowerRank", ValueKind::Record},
      {"uniqID", Text},
      {"oldID", Text},
      {"isBot", B},
      {"name", Text},
      {"androidID", Text},
      {"iosID", Text},
      {"FBAcc", Text},
      {"linkCode", Text},
      {"mail", Text},
      {"password", Text},
      {"device", Text},
      {"location", Text},
      {"listConnections", Text},
      {"APCid", ValueKind::Int64},
      {"fc", U64},
      {"FC", Text},
      {"tolvexCash", U64},
      {"TolvexCash", Text},
      {"netWorthCash", F},
      {"NetWorthCash", Text},
      {"lossGain", F},
      {"LossGain", Text},
      {"PowerRank", I32},
      {"vials", U32},
      {"Vials", Text},
      {"crown", U64},
      {"Crown", Text},
      {"trillionairesCrown", U64},
      {"TrillionairesCrown", Text},
      {"myStockScore", U64},
      {"MyStockScore", Text},
      {"isShowADS", B},
      {"ShoesLevel", I32},
      {"GirlfriendLevel", I32},
      {"CarLevel", I32},
      {"HouseLevel", I32},
      {"WatchLevel", I32},
      {"contestCash", U64},
      {"ContestCash", Text},
      {"contestSpins", U32},
      {"ContestSpins", Text},
      {"Clients", Text},
      {"News", Text},
      {"Stocks", Text},
      {"StocksRT", Text},
      {"WheelBonuses", Text},
      {"BonusWheel", Text},
      {"GlobalMassagesPack", Text},
      {"IFCPowerRank", Text},
      {"vialCooldownStartTime", ValueKind::DateTime},
      {"isDailyBonusGot", B},
      {"isCanTrade", B},
      {"nextItemIndex", I32},
  };
  std::vector<Member> actual;
  tolvex::ForEachWrittenField<Player>([&](const auto& field) { actual.push_back({field.name, field.kind}); });
  // Stopping on a wrong count keeps the loop below from indexing past the end of actual.
  ASSERT_EQ(actual.size(), 61u);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].name, expected[i].name) << i;
    EXPECT_EQ(actual[i].kind, expected[i].kind) << expected[i].name;
  }
  // The vial cooldown stands between the last twin and its start time, and never travels.
  constexpr auto all = Player::Fields();
  static_assert(std::tuple_size_v<decltype(all)> == 62);
  // Fields() counts from 0, so index 57 comes right after the 57 members from clients to
  // IFCPowerRank. Being ignored, it is passed over by ForEachWrittenField, which is why 61 members
  // are written although 62 are declared.
  static_assert(std::tuple_element_t<57, decltype(all)>::ignored);
  EXPECT_EQ(std::get<57>(all).name, "vialCooldown");
}

// A server-style text with every member set (value members and their twins deliberately apart where they are
// numbers), messages of four kinds and a competition summary nested inside a stock message.
TEST(Player, GoldenTextReadsAndWritesBackUnchanged) {
  // TOLVEX_TEST_DATA has to be a string literal, because it is joined to the path by literal
  // concatenation at compile time.
  const std::string golden = readFile(TOLVEX_TEST_DATA "/player/player_golden.txt");
  ASSERT_FALSE(golden.empty());
  const Player p = Parser::DeParse<Player>(golden);

  // List sizes are asserted rather than expected wherever elements are read afterwards, since a
  // failed EXPECT would carry on and index an empty list.
  ASSERT_EQ(p.clients.size(), 2u);
  EXPECT_EQ(p.clients[0].name, "Bob");
  EXPECT_EQ(p.clients[0].mod, ClientMod::HAPPY);
  EXPECT_FLOAT_EQ(p.clients[0].cashToCollect, 12.5f);
  EXPECT_EQ(p.clients[0].transactions, (std::vector<int64_t>{5000, 5250, 4875}));
  EXPECT_EQ(p.clients[1].status, ClientStatus::UNAVALIABLE);
  EXPECT_TRUE(p.clients[1].isReadRedMessage);
  ASSERT_EQ(p.news.size(), 2u);
  EXPECT_EQ(p.news[1].textID, 17);
  // The appearance time lies 45 minutes after 18:30, so the text must hold 19:15 of the same day.
  EXPECT_EQ(p.news[1].appearTime, kNow.AddMinutes(45));
  ASSERT_EQ(p.stocks.size(), 2u);
  EXPECT_EQ(p.stocks[0].sharesCount, 3u);
  EXPECT_FLOAT_EQ(p.stocks[0].stepPriceValue, -0.5f);
  EXPECT_TRUE(p.stocks[0].IsProcessing);
  EXPECT_EQ(p.stocksRT[1].count, 40u);
  EXPECT_EQ(p.wheelBonuses.size(), 16u);
  EXPECT_EQ(p.bonusWheel[1].timer, kNow.AddHours(5));

  const auto& pack = p.globalMassagesPack;
  ASSERT_EQ(pack.packOfClientMessages.size(), 1u);
  EXPECT_EQ(pack.packOfClientMessages[0]->Description(), "2");
  EXPECT_EQ(pack.packOfClientMessages[0]->MessageStatus(), GlobalMessageStatus::VIEWED);
  EXPECT_TRUE(pack.packOfVoiceMessages.empty());
  ASSERT_EQ(pack.packOfTournamentMessages.size(), 1u);
  const auto& tm = *pack.packOfTournamentMessages[0];
  EXPECT_EQ(tm.Rank, "4");
  // One prize is missing and the other is set. The missing one must read back as no prize at all,
  // not as a prize with zero values.
  EXPECT_FALSE(tm.IosPrize.has_value());
  EXPECT_EQ(tm.AndroidPrize, tolvex::TournamentPrize(TournamentPrizeType::GiftCard, 25));
  EXPECT_TRUE(tm.IsRewardClaimed);
  ASSERT_EQ(pack.packOfClaimMessages.size(), 1u);
  EXPECT_EQ(pack.packOfClaimMessages[0]->Code, "QX7-22K");
  EXPECT_EQ(pack.packOfClaimMessages[0]->DateEnded, kNow);
  ASSERT_EQ(pack.packOfStockMessages.size(), 1u);
  // The summary travels as text inside the message's description, so it takes a second parse. It
  // has its own level because it needs separators that the parse of the surrounding record does
  // not cut at.
  const auto summary = Parser::DeParse<tolvex::StockSend>(pack.packOfStockMessages[0]->Description().value(),
                                                          tolvex::StockSend::MessageLevel);
  EXPECT_EQ(summary.rank, 118u);
  ASSERT_EQ(summary.iFCTitleHolders.size(), 2u);
  EXPECT_EQ(summary.iFCTitleHolders[1].name, "Tamsin");
  ASSERT_EQ(summary.lossStockItems.size(), 1u);
  EXPECT_EQ(summary.lossStockItems[0].itemType, 4);

  EXPECT_EQ(p.iFCPowerRank.rank, 41u);
  EXPECT_EQ(p.uniqID, "p-5120");
  // oldID is missing while FBAcc is present but empty. The format keeps the two states apart, and
  // both must survive being written back.
  EXPECT_FALSE(p.oldID.has_value());
  EXPECT_EQ(p.FBAcc, "");
  EXPECT_EQ(p.APCid, -3);
  // The value 120 and its twin "95" disagree, which shows that each is read from its own position
  // and neither is worked out from the other. The same goes for tolvexCash and crown below.
  EXPECT_EQ(p.fc, 120u);
  EXPECT_EQ(p.FC, "95");
  // The largest 64-bit value would be damaged by any detour through a signed or floating-point
  // type.
  EXPECT_EQ(p.tolvexCash, std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(p.TolvexCash, "2000");
  EXPECT_FLOAT_EQ(p.lossGain, -812.5f);
  EXPECT_EQ(p.crown, 3u);
  EXPECT_EQ(p.Crown, "2");
  EXPECT_EQ(p.WatchLevel, 3);
  EXPECT_EQ(p.ContestSpins, "2");
  EXPECT_EQ(p.vialCooldownStartTime, kNow.AddMinutes(-1));
  EXPECT_FALSE(p.isCanTrade);
  EXPECT_EQ(p.nextItemIndex, 9);
  EXPECT_EQ(p.vialCooldown, nullptr);

  // Comparing the whole text also covers the members that were not checked one by one above.
  EXPECT_EQ(Parser::Parse(p), golden);
}

TEST(Player, DefaultPlayerWritesReadsAndWritesTheSameText) {
  // Different seeds vary the prices, steps, news and wheel, so numbers of many lengths pass
  // through the text. Floats need enough digits for the second writing to repeat the first.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    const std::string text = Parser::Parse(Player::Default(kNow, SeededDraw(seed)));
    EXPECT_EQ(Parser::Parse(Parser::DeParse<Player>(text)), text) << "seed " << seed;
  }
}

TEST(Player, DefaultPlayerStartingValues) {
  const auto& tables = tolvex::ContentTables::Shared();
  // The seed affects the drawn parts alone, and those are checked by range below, so the exact
  // values do not depend on it.
  const Player p = Player::Default(kNow, SeededDraw(11));

  // Mail and password start as present but empty text, unlike the members in the next loop, which
  // start without a value.
  EXPECT_EQ(p.mail, "");
  EXPECT_EQ(p.password, "");
  for (const auto* missing : {&p.uniqID, &p.oldID, &p.name, &p.androidID, &p.iosID, &p.FBAcc, &p.linkCode, &p.device,
                              &p.location, &p.listConnections})
    EXPECT_FALSE(missing->has_value());

  EXPECT_EQ(p.fc, 25u);
  EXPECT_EQ(p.tolvexCash, 2000u);
  EXPECT_EQ(p.vials, 10u);
  EXPECT_EQ(p.contestCash, 100'000u);
  EXPECT_EQ(p.contestSpins, 5u);
  EXPECT_EQ(p.crown + p.trillionairesCrown + p.myStockScore, 0u);
  EXPECT_EQ(p.netWorthCash, 0.0f);
  EXPECT_TRUE(p.isShowADS);
  // GetLevel takes the lowest of the five vanity levels, so 0 also means that none of them starts
  // at -1.
  EXPECT_EQ(p.GetLevel(), 0);
  EXPECT_FALSE(p.isDailyBonusGot);
  EXPECT_TRUE(p.isCanTrade);
  EXPECT_EQ(p.nextItemIndex, 5);
  EXPECT_EQ(p.vialCooldownStartTime, DateTime::MinValue());
  EXPECT_EQ(p.vialCooldown, nullptr);

  // Every twin holds its value's text, at the top level for numbers and at level 0 for lists and records.
  EXPECT_EQ(p.FC, "25");
  EXPECT_EQ(p.TolvexCash, "2000");
  EXPECT_EQ(p.NetWorthCash, "0");
  EXPECT_EQ(p.LossGain, "0");
  EXPECT_EQ(p.Vials, "10");
  EXPECT_EQ(p.Crown, "0");
  EXPECT_EQ(p.TrillionairesCrown, "0");
  EXPECT_EQ(p.MyStockScore, "0");
  EXPECT_EQ(p.ContestCash, "100000");
  EXPECT_EQ(p.ContestSpins, "5");
  EXPECT_EQ(p.Clients, Parser::Parse(p.clients, 0));
  EXPECT_EQ(p.News, Parser::Parse(p.news, 0));
  EXPECT_EQ(p.Stocks, Parser::Parse(p.stocks, 0));
  EXPECT_EQ(p.StocksRT, Parser::Parse(p.stocksRT, 0));
  EXPECT_EQ(p.WheelBonuses, Parser::Parse(p.wheelBonuses, 0));
  EXPECT_EQ(p.BonusWheel, Parser::Parse(p.bonusWheel, 0));
  EXPECT_EQ(p.GlobalMassagesPack, Parser::Parse(p.globalMassagesPack, 0));
  // At level 0 the members of a record are joined by ☭, and a missing text is written as the word
  // null.
  EXPECT_EQ(p.IFCPowerRank, "0☭null☭0☭0☭0☭0");
  // and reads back to it.
  EXPECT_EQ(Parser::DeParse<uint64_t>(*p.ContestCash), p.contestCash);
  // The twin must be read at the level it was written at, because another level would look for
  // other separators.
  EXPECT_EQ(Parser::Parse(Parser::DeParse<std::vector<tolvex::Client>>(*p.Clients, 0), 0), *p.Clients);

  // The five level-0 clients, made now; only Bob is open, and none earns commission yet.
  const char* names[] = {"Bob", "Margaret", "Dave", "Dr. Barry", "Lyle"};
  ASSERT_EQ(p.clients.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    const tolvex::Client& c = p.clients[i];
    const tolvex::Client& row = tables.clientTable.client[i];
    EXPECT_EQ(c.name, names[i]);
    EXPECT_EQ(c.lvl, 0);
    EXPECT_EQ(c.status, i == 0 ? ClientStatus::OPENED : ClientStatus::CLOSED) << names[i];
    EXPECT_EQ(c.mod, ClientMod::NORMAL);
    // The unlock price, cash and daily bonus limit must match the row at the same index of the
    // shared client table, so the default clients follow its first five rows in order.
    EXPECT_EQ(c.tolvexCashToUnlock, row.tolvexCashToUnlock);
    EXPECT_EQ(c.clientCash, row.clientCash);
    EXPECT_EQ(c.maxCashBonusInDay, row.maxCashBonusInDay);
    EXPECT_EQ(c.cashPerHourToCollect, 0);
    EXPECT_EQ(c.lastSetCash, kNow);
    EXPECT_EQ(c.bonusMessageTime, kNow);
    EXPECT_EQ(c.redMessageTime, kNow);
    EXPECT_EQ(c.reopenTime, kNow);
    // The span is one hour, so with kNow at 18:30 the reset is due at 19:30.
    EXPECT_EQ(c.setToDefaultCashTime, kNow + TimeSpan(1, 0, 0));
    EXPECT_FALSE(c.timeChecked || c.isReadRedMessage);
    EXPECT_TRUE(c.transactions.empty());
  }

  // Eleven whole-dollar stocks within the limits, stepping one second from now toward a target within the limits.
  ASSERT_EQ(p.stocks.size(), 11u);
  for (const tolvex::Stock& s : p.stocks) {
    EXPECT_EQ(s.sharesCount, 0u);
    EXPECT_EQ(s.sharesAVG, 0.0f);
    EXPECT_EQ(s.sharesPrice, std::floor(s.sharesPrice));
    EXPECT_GE(s.sharesPrice, 5.0f);
    EXPECT_LE(s.sharesPrice, 270.0f);
    EXPECT_EQ(s.nextStepTime, kNow + TimeSpan(0, 0, 1));
    const double minutes = (s.nextChangeTime - kNow).TotalMinutes();
    EXPECT_TRUE(minutes >= 5 && minutes <= 20 && minutes == std::floor(minutes)) << minutes;
    // A stock moves by stepPriceValue once a second, so the target lies minutes * 60 steps away:
    // 10 minutes make 600 steps. The small tolerance below absorbs the rounding from dividing the
    // distance into steps and multiplying it back.
    const float target = s.sharesPrice + s.stepPriceValue * static_cast<float>(minutes * 60);
    EXPECT_GE(target, 5.0f - 1e-3f);
    EXPECT_LE(target, 270.0f + 1e-3f);
    EXPECT_FALSE(s.IsProcessing || s.isChangePricemovementAtBorder);
  }

  ASSERT_EQ(p.stocksRT.size(), 30u);
  for (const auto& h : p.stocksRT) EXPECT_TRUE(h.price == 0.0f && h.chance == 0.0f && h.count == 0u);

  ASSERT_EQ(p.news.size(), 1u);
  // The news refers to one of the eleven stocks by index, so 11 would already be past the last.
  EXPECT_LT(p.news[0].stockID, 11);
  EXPECT_EQ(p.news[0].appearTime, kNow + TimeSpan(1, 0, 0));

  // A mailbox with only the unranked contest result.
  const auto& pack = p.globalMassagesPack;
  EXPECT_TRUE(pack.packOfClientMessages.empty() && pack.packOfVoiceMessages.empty() &&
              pack.packOfClaimMessages.empty() && pack.packOfStockMessages.empty());
  ASSERT_EQ(pack.packOfTournamentMessages.size(), 1u);
  const auto& tm = *pack.packOfTournamentMessages[0];
  EXPECT_EQ(tm.MessageType(), GlobalMessageType::TOURNAMENT_MESSAGE);
  EXPECT_EQ(tm.MessageStatus(), GlobalMessageStatus::WAITING);
  EXPECT_EQ(tm.Title(), "INVEST - A - CONTEST");
  EXPECT_EQ(tm.Description(), "RESULTS");
  EXPECT_EQ(tm.MessageTime(), kNow);
  EXPECT_EQ(tm.DateEnded, kNow);
  EXPECT_EQ(tm.Rank, "UNRANKED");
  EXPECT_FALSE(tm.IosPrize || tm.AndroidPrize || tm.IsRewardClaimed);
  EXPECT_EQ(tm.ClaimedTime, DateTime::MinValue());
  // The message carries the starting contest cash as text, equal to the ContestCash twin checked
  // above.
  EXPECT_EQ(tm.ContestCash, "100000");
}

TEST(Player, DefaultWheelHoldsAllSixBonusesSpreadOverTheSlots) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    const Player p = Player::Default(kNow, SeededDraw(seed));
    ASSERT_EQ(p.wheelBonuses.size(), 16u);
    std::vector<int> filled;
    std::vector<int32_t> kinds;
    for (int slot = 0; slot < 16; ++slot) {
      const int32_t v = p.wheelBonuses[static_cast<std::size_t>(slot)];
      // -1 marks an empty slot; other values give the kind of bonus lying there.
      if (v == -1) continue;
      filled.push_back(slot);
      kinds.push_back(v);
    }
    ASSERT_EQ(filled.size(), 6u) << "seed " << seed;
    // The first bonus lies on slot 0, 1 or 2 and each later one 1 to 3 slots further on. These
    // limits alone do not keep six bonuses on the wheel: 2 plus five gaps of 3 is slot 17, past
    // the last slot 15. The count of six above is therefore a check in its own right.
    EXPECT_LE(filled[0], 2);
    for (std::size_t i = 1; i < filled.size(); ++i) {
      EXPECT_GE(filled[i] - filled[i - 1], 1);
      EXPECT_LE(filled[i] - filled[i - 1], 3) << "seed " << seed;
    }
    // Sorting removes the shuffled order, so that just the mix of kinds is compared.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int32_t>{0, 1, 2, 2, 2, 3})) << "seed " << seed;  // FC, cash, 3 vials, spin

    // The timed bonuses keep their order; each is available from now.
    ASSERT_EQ(p.bonusWheel.size(), 6u);
    const BonusNames order[] = {BonusNames::Vials,      BonusNames::Vials, BonusNames::Vials,
                                BonusNames::TolvexCash, BonusNames::FC,    BonusNames::FreeSpin};
    const float hours[] = {1, 1, 1, 5, 3, 12};
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(p.bonusWheel[i].name, order[i]);
      EXPECT_EQ(p.bonusWheel[i].time, hours[i]);
      EXPECT_EQ(p.bonusWheel[i].timer, kNow);
    }
  }
}

// The shuffle and the spacing follow the draws exactly: a scripted run puts known bonuses on known slots.
TEST(Player, DefaultWheelFollowsItsDraws) {
  // Swaps for n = 6 down to 2 leave the order 2, 4, 5, 3, 1, 0 (vials, FC, free spin, cash, vials, vials); the first
  // bonus goes to slot 2, then the gaps 1, 3, 1, 3, 3 (and one more drawn after the last).
  std::vector<int32_t> draws = {0, 1, 3, 0, 1, 2, 1, 3, 1, 3, 3, 2};
  // The script must follow the order in which Default draws: 12 values for the wheel, four for
  // each of the eleven stocks, then three for the news, 59 in all. A value outside the range being
  // asked for throws, so the script also checks the ranges.
  for (int i = 0; i < 11; ++i) draws.insert(draws.end(), {100, 10, 10, 1});  // price, minutes, percent, up
  draws.insert(draws.end(), {0, 1, 0});                                      // news: stock, kind, headline
  const tolvex::testing::ScriptedDraw script(draws);
  const Player p = Player::Default(kNow, script.Draw());
  // Nothing left means that all 59 values were used. One draw more would already have thrown
  // inside Default.
  EXPECT_EQ(script.Left(), 0u);
  // Adding the gaps to slot 2 gives slots 2, 3, 6, 7, 10 and 13. In the shuffled order they hold
  // kinds 2, 0, 3, 1, 2 and 2, where 2 stands for vials, 0 for FC, 3 for the free spin and 1 for
  // cash.
  EXPECT_EQ(p.wheelBonuses, (std::vector<int32_t>{-1, -1, 2, 0, -1, -1, 3, 1, -1, -1, 2, -1, -1, 2, -1, -1}));
}

TEST(Player, GetLevelIsTheLowestVanityLevel) {
  Player p;
  p.ShoesLevel = 3;
  p.GirlfriendLevel = 1;
  p.CarLevel = 2;
  p.HouseLevel = 5;
  p.WatchLevel = 4;
  EXPECT_EQ(p.GetLevel(), 1);
  // A level of -1 takes part in the minimum like any other, so one kind with nothing owned pulls
  // the whole result down to -1.
  p.CarLevel = -1;
  EXPECT_EQ(p.GetLevel(), -1);
}

TEST(Player, SaturatingArithmetic) {
  constexpr uint64_t u64max = std::numeric_limits<uint64_t>::max();
  constexpr uint32_t u32max = std::numeric_limits<uint32_t>::max();
  constexpr int64_t i64max = std::numeric_limits<int64_t>::max();
  constexpr int64_t i64min = std::numeric_limits<int64_t>::min();

  // The flag sets the direction: true adds, false subtracts. A sum stops at the largest value of
  // the type instead of wrapping, and a difference stops at 0, so 5 minus 7 gives 0 and not 2^64 -
  // 2. Reaching a limit exactly, as in the next line, gives that limit.
  EXPECT_EQ(Player::CheckOnMinMax(u64max, true, uint64_t{1}), u64max);
  EXPECT_EQ(Player::CheckOnMinMax(u64max - 5, true, uint64_t{5}), u64max);
  EXPECT_EQ(Player::CheckOnMinMax(uint64_t{5}, false, uint64_t{7}), 0u);
  EXPECT_EQ(Player::CheckOnMinMax(uint64_t{7}, false, uint64_t{5}), 2u);
  EXPECT_EQ(Player::CheckOnMinMax(uint64_t{7}, false, uint64_t{7}), 0u);

  // The 32-bit form must stop at the 32-bit maximum, not at the 64-bit one.
  EXPECT_EQ(Player::CheckOnMinMax(u32max, true, uint32_t{1}), u32max);
  EXPECT_EQ(Player::CheckOnMinMax(uint32_t{8}, true, uint32_t{10}), 18u);
  EXPECT_EQ(Player::CheckOnMinMax(uint32_t{3}, false, uint32_t{4}), 0u);

  // The signed form has no direction flag; the sign of the amount decides. A loss that ends below
  // zero gives 0, so 100 and -300 make 0 rather than -200. Two times 9 * 10^18 is past the signed
  // maximum of about 9.22 * 10^18 and stops there. A negative starting value is accepted, as the
  // last row shows.
  const struct {
    int64_t value, amount, expected;
  } signedCases[] = {
      {9'000'000'000'000'000'000, 9'000'000'000'000'000'000, i64max},
      {100, -300, 0},
      {100, -100, 0},
      {5'000, 250, 5'250},
      // Near 2^63 the float sum rounds down to exactly 2^63 and does not count as passing it; the exact check does.
      {i64max, 1, i64max},
      {i64max - 10, 11, i64max},
      {i64max, (int64_t{1} << 38), i64max},
      {i64max - 10, 10, i64max},
      {i64max, -1, i64max - 1},
      // A loss past the smallest value is a loss all the same.
      {i64min, -1, 0},
      {-5, i64max, i64max - 5},
  };
  for (const auto& c : signedCases)
    EXPECT_EQ(Player::CheckOnMinMax(c.value, c.amount), c.expected) << c.value << " + " << c.amount;

  // 10^19 times 2 is 2 * 10^19, past the unsigned 64-bit maximum of about 1.84 * 10^19, while 10
  // times 2 is far below it. The check answers true just for a product beyond the limit, so a
  // factor of 0 gives false even for the largest value.
  EXPECT_TRUE(Player::CheckIsMultiplicationValueGreater(10'000'000'000'000'000'000u, 2.0f));
  EXPECT_FALSE(Player::CheckIsMultiplicationValueGreater(10u, 2.0f));
  EXPECT_FALSE(Player::CheckIsMultiplicationValueGreater(u64max, 1.0f));  // 2^64 as a float is not past it
  EXPECT_FALSE(Player::CheckIsMultiplicationValueGreater(u64max, 0.0f));
}

}  // namespace
