/*
 * Pins down the save format of StorageData: which members are written, in what order and as what
 * text, and how its counters behave near the int32 limit. The tests list the written fields, turn
 * records into text with Parser::Parse and read them back with Parser::DeParse. The text carries
 * no member names, so a value is known by its position alone, and a reordered or inserted member
 * would misread existing saves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "player/Parser.h"
#include "core/StorageData.h"

namespace {

using engine::DateTime;
using tolvex::Parser;
using tolvex::ParserError;
using tolvex::StorageData;
using tolvex::ValueKind;

const DateTime kNow(2026, 3, 14, 9, 26, 53);

TEST(StorageData, MembersInSaveOrder) {
  struct Member {
    std::string_view name;
    ValueKind kind;
  };
  const std::vector<Member> expected = {
      {"uniqID", ValueKind::Text},
      {"isNameWasChanged", ValueKind::Bool},
      {"isTutorComplete", ValueKind::Bool},
      {"isGameTutorComplete", ValueKind::Bool},
      {"isSkipInvestAllPersonalTrade", ValueKind::Bool},
      {"isSkipInvestAllTradeWheel", ValueKind::Bool},
      {"sessionsCounter", ValueKind::Int32},
      {"rateCounter", ValueKind::Int32},
      {"isSkipRateUs", ValueKind::Bool},
      {"isShowTutorPanels", ValueKind::Bool},
      {"wheelSpinsCounter", ValueKind::Int32},
      {"openMessagesCounter", ValueKind::Int32},
      {"completeClientsBonusesCounter", ValueKind::Int32},
      {"purchacesCounter", ValueKind::Int32},
      {"buyStocksCounter", ValueKind::Int32},
      {"collectFlyingCashCounter", ValueKind::Int32},
      {"ClientBonusCountInDay", ValueKind::List},
      {"TimeAddBonus", ValueKind::DateTime},
      {"TimeResetClientGetBonus", ValueKind::DateTime},
  };
  std::vector<Member> actual;
  tolvex::ForEachWrittenField<StorageData>([&](const auto& field) { actual.push_back({field.name, field.kind}); });
  // A size mismatch has to end the test here, because the loop below indexes both lists with one
  // counter.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].name, expected[i].name) << i;
    EXPECT_EQ(actual[i].kind, expected[i].kind) << expected[i].name;
  }
  // Fails if a member is declared in Fields() but left out of the written text.
  EXPECT_EQ(tolvex::WrittenFieldCount<StorageData>(), std::tuple_size_v<decltype(StorageData::Fields())>);
}

TEST(StorageData, FreshRecordSaveText) {
  const StorageData fresh(kNow);
  EXPECT_EQ(fresh.uniqID, "");
  EXPECT_TRUE(fresh.isShowTutorPanels);
  EXPECT_FALSE(fresh.ClientBonusCountInDay.has_value());
  EXPECT_EQ(fresh.TimeAddBonus, kNow);
  EXPECT_EQ(fresh.TimeResetClientGetBonus, kNow);

  const std::string t = std::to_string(kNow.Ticks());
  // The leading separator follows the empty uniqID. Eight zeros, the 1 of isShowTutorPanels, six
  // zero counters, null for the unset list and two tick counts make 19 parts in all.
  const std::string text = "☀0☀0☀0☀0☀0☀0☀0☀0☀1☀0☀0☀0☀0☀0☀0☀null☀" + t + "☀" + t;
  EXPECT_EQ(Parser::Parse(fresh), text);
  EXPECT_EQ(Parser::DeParse<StorageData>(text), fresh);
}

TEST(StorageData, FilledRecordRoundTrip) {
  StorageData data(kNow);
  data.uniqID = "p-1842";
  data.isTutorComplete = true;
  data.sessionsCounter = 12;
  data.collectFlyingCashCounter = 2147482647;
  data.ClientBonusCountInDay = std::vector<int32_t>{2, 0, 1};
  data.TimeResetClientGetBonus = kNow.AddDays(1);

  const std::string text = Parser::Parse(data);
  EXPECT_NE(text.find("☀2☭0☭1☀"), std::string::npos);
  EXPECT_EQ(Parser::DeParse<StorageData>(text), data);
}

TEST(StorageData, SaveTextWithWrongPartCount) {
  const std::string full = Parser::Parse(StorageData(kNow));
  // Cutting at the last separator drops TimeResetClientGetBonus. Too few parts throw and log an
  // error, while extra parts at the end are tolerated.
  const std::string shortText = full.substr(0, full.rfind("☀"));  // 18 parts
  engine::LogCapture log;
  EXPECT_THROW(Parser::DeParse<StorageData>(shortText), ParserError);
  EXPECT_TRUE(log.Contains("ERROR: "));
  EXPECT_EQ(Parser::DeParse<StorageData>(full + "☀7"), StorageData(kNow));  // a 20th part is ignored
}

TEST(StorageData, CountersStepBackBelowTheTop) {
  struct Step {
    int32_t before, after;
  };
  // A step that would reach 2147483647 lands 1000 below it instead, so 2147483646 becomes
  // 2147482647 and counting goes on from there. A counter already at the maximum lands on the same
  // value rather than overflowing.
  for (const Step& step : {Step{0, 1}, Step{2147483645, 2147483646}, Step{2147483646, 2147482647},
                           Step{2147482647, 2147482648}, Step{2147483647, 2147482647}}) {
    int32_t counter = step.before;
    StorageData::IncreaseCounter(counter);
    EXPECT_EQ(counter, step.after) << step.before;
  }
}

}  // namespace
