/*
 * Runs the player record's change actions on plausible, cut and random parameter texts, and after
 * each fuzzed call checks that the record keeps the shape its readers count on. wellFormed()
 * writes sample texts from the live player, garbled() damages one of them with help from token(),
 * and the loop counts a plain return as applied and an exception as refused. The player is not
 * reset between calls, so later actions meet whatever earlier ones left behind. The player and the
 * generator have fixed seeds, so a failure comes back on the next run with the same standard
 * library.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "PlayerActionsFixture.h"
#include "player/IFCTitleHolders.h"
#include "player/TournamentPrize.h"
#include "engine/Log.h"
#include "player/ClaimMessage.h"

namespace {

using engine::TimeSpan;
using tolvex::Parser;
using namespace tolvex::Enumerators;

using Texts = std::vector<std::string>;

// Every change action, fed random and cut-off parameter texts: it applies or ends with an error, never crashes,
// and leaves a record the rest of the game can read.
class ActionFuzz : public playertest::PlayerActionsTest {
 protected:
  // Parameter sets the game itself could send, to be cut and garbled.
  std::map<std::string, std::vector<Texts>> wellFormed() {
    // The samples are texts taken from the player as it is now, so both tests ask for them before
    // running any action. Later changes to the record do not reach them.
    const auto& p = player();
    const std::string stock = text(p.stocks[0]);
    const std::string names = text(Texts{"Bob", "Margaret"});
    // The claim ends at kStart, the same end date the AddClaimMessage sample carries, so
    // SetClaimCode can find a claim filed earlier by that sample.
    tolvex::ClaimMessage claim(tolvex::TournamentPrize(TournamentPrizeType::GiftCard, 5), std::string("1"),
                               std::string("2"), kStart, kStart);
    claim.Code = "X";
    // Each action needs at least one set, because the callers use front() and size() - 1. An
    // action without parameters is written {{}}: one set holding no texts.
    return {
        {"ChangeFC", {{"30", "1"}, {"5", "0"}}},
        {"ChangeTolvexCash", {{"100", "1"}, {"7", "0"}}},
        {"ChangeStocksRT", {{text(p.stocksRT), text(std::vector<tolvex::IFCTitleHolders>(2))}}},
        {"EndedStocksRT", {{}}},
        {"RemoveStockMessage", {{}}},
        {"ChangeContestCash", {{"10", "1"}}},
        {"ChangeContestSpins", {{"1", "0"}}},
        {"AddCrown", {{}}},
        {"ChangeVials", {{"3", "0"}, {"1", "1"}, {"1", "1", "1"}}},
        {"StockStep", {{stock, "0", "5", "10", "1"}, {stock, "10", "20", "3", "0"}}},
        {"UpgradeItem", {{"2"}}},
        {"ClientLvlUp", {{"1"}, {"0"}}},
        {"ChangeRTStocks", {{"3", "1000", "10", "1"}, {"3", "500.5", "4", "0"}}},
        {"ChangeStock", {{stock, "2"}}},
        {"ChangeNew", {{"0"}}},
        {"ChangeDaily", {{"1"}}},
        {"AddBonusMessage", {{text(std::vector<int32_t>{0, 2})}}},
        {"ActivateBonus", {{"0"}}},
        {"AddClaimMessage", {{text(tolvex::TournamentPrize()), "1", text(kStart)}, {"null", "0"}}},
        {"SetTimingCash", {{names}}},
        {"SetTimeCash", {{names}}},
        {"GetTolvexCash", {{"Bob"}}},
        {"ResetClient", {{names}, {names, "1"}}},
        {"ChangeClientCash", {{"-1500", "Bob"}, {"90000", "Bob"}}},
        {"ReadMessage", {{"Bob"}}},
        {"ChangeBonuses", {{"3"}}},
        {"ClientUnavalible", {{"Bob", "12.5"}, {"Margaret"}}},
        {"RemoveBonusMessage", {{"0"}}},
        {"AddBonus", {{text(std::vector<int32_t>{1, 4}), "2"}}},
        {"AddNew", {{"10", "20", "3", "1", "4"}}},
        {"ChangePlayerMessagesSetRead", {{"0", "5"}, {"0", "CLAIM_MESSAGE"}}},
        {"RemovePlayerMessages", {{text(std::vector<int32_t>{0}), text(std::vector<int32_t>{6})}}},
        {"SetClaimCode", {{text(claim)}}},
        {"SetIsCanTradeState", {{"0", text(p.stocks, tolvex::Player::TwinLevel)}, {"1"}}},
        {"RemoveADS", {{}}},
    };
  }

  // The plain tokens sit at the edges of what a reader accepts: the ends of the 32 and 64 bit
  // ranges and one step past them, 1e39 beyond a float, and 5, 11, 16 and 30, each the first index
  // past a list of fixed size in the record.
  std::string token(std::mt19937& random) {
    // clang-format off
    static const std::vector<std::string> tokens = {
        "0", "1", "-1", "2", "5", "11", "16", "30", "99", "2147483647", "-2147483648", "4294967296",
        "9223372036854775807", "-9223372036854775808", "18446744073709551615", "99999999999999999999", "NaN",
        "nan", "inf", "-inf", "1e39", "-1e39", "3.5", "-0.0", "1,5", "null", "nullElem", "", " ", "Bob",
        "Dr. Barry", "Nobody", "CLAIM_MESSAGE", "SYSTEM", "True"};
    // clang-format on
    std::uniform_int_distribution<int> kind(0, 9);
    // Of ten equally likely kinds, 0 to 5 give one plain token, 6 to 8 give tokens joined by
    // separators, and 9 gives random bytes joined the same way. With k = 7 and three parts the
    // result is token, separator, token, separator, token.
    const int k = kind(random);
    if (k < 6) return tokens[std::uniform_int_distribution<std::size_t>(0, tokens.size() - 1)(random)];
    // Tokens joined by the serializer's separators, or raw bytes.
    std::string joined;
    const int parts = std::uniform_int_distribution<int>(1, 5)(random);
    for (int i = 0; i < parts; ++i) {
      if (i > 0) joined += Parser::splitChars[std::uniform_int_distribution<std::size_t>(0, 3)(random)];
      joined += k < 9 ? tokens[std::uniform_int_distribution<std::size_t>(0, tokens.size() - 1)(random)]
                      : std::string(1, static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random)));
    }
    return joined;
  }

  // A well-formed set cut short, one text cut at a byte (often inside a separator), or one text swapped.
  std::optional<Texts> garbled(const std::vector<Texts>& samples, std::mt19937& random) {
    // Five equally likely modes: 0 passes no parameters at all, 1 passes up to five random texts,
    // and 2 to 4 damage a well-formed set.
    const int mode = std::uniform_int_distribution<int>(0, 4)(random);
    if (mode == 0) return std::nullopt;
    if (mode == 1) {
      Texts texts(std::uniform_int_distribution<std::size_t>(0, 5)(random));
      for (auto& t : texts) t = token(random);
      return texts;
    }
    Texts texts = samples[std::uniform_int_distribution<std::size_t>(0, samples.size() - 1)(random)];
    // A set without texts has nothing to damage, and size() - 1 below would wrap to a huge index.
    if (texts.empty()) return texts;
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, texts.size() - 1)(random);
    // Mode 2 keeps the texts before position at, so at least one is lost: four texts with at = 1
    // leave one. Mode 3 may draw the full length and leave the text whole, so some sets go through
    // intact.
    if (mode == 2)
      texts.resize(at);
    else if (mode == 3)
      texts[at] = texts[at].substr(0, std::uniform_int_distribution<std::size_t>(0, texts[at].size())(random));
    else
      texts[at] = token(random);
    return texts;
  }

  // What the rest of the game reads without checking.
  void expectReadableRecord(const std::string& action) {
    // An ASSERT in here leaves only this helper, so the caller has to look at HasFatalFailure()
    // itself.
    const auto& p = player();
    ASSERT_EQ(p.clients.size(), 5u) << action;
    ASSERT_EQ(p.stocks.size(), 11u) << action;
    ASSERT_EQ(p.stocksRT.size(), 30u) << action;
    ASSERT_EQ(p.wheelBonuses.size(), 16u) << action;
    for (const int32_t slot : p.wheelBonuses) ASSERT_TRUE(slot >= -1 && slot <= 3) << action << " slot " << slot;
    ASSERT_FALSE(p.news.empty()) << action;
    for (const auto& item : p.news) {
      ASSERT_TRUE(item.stockID >= 0 && item.stockID < 11) << action;
      ASSERT_GE(item.textID, 0) << action;
    }
    const auto& results = p.globalMassagesPack.packOfTournamentMessages;
    // The size test comes first, so results[0] is not touched when the list is empty.
    ASSERT_TRUE(!results.empty() && results[0]) << action << " left no contest result";
    for (const auto& mail : p.globalMassagesPack.packOfClientMessages) {
      // A bonus mail keeps its client's index as text in the description. A mail without one is
      // read as "x", which is no index.
      const int32_t index = Parser::DeParseInt(mail->Description().value_or("x"));
      ASSERT_TRUE(index >= 0 && index < 5) << action;
    }
    ASSERT_LE(p.MissingVials(), 10u) << action;
  }
};

TEST_F(ActionFuzz, EveryActionOfTheTableIsKnownByName) {
  const auto samples = wellFormed();
  // A map drops a repeated key silently, so the count also catches an action listed twice.
  ASSERT_EQ(samples.size(), 35u);
  for (const auto& [name, sets] : samples) {
    try {
      run(name, sets.front());
    } catch (const std::invalid_argument& e) {
      // A refusal is fine here, since a sample may not suit the player's present state. Only the
      // message for an unknown name fails the test.
      EXPECT_EQ(std::string(e.what()).find("no change action"), std::string::npos) << name;
    } catch (const std::exception&) {
    }
  }
  EXPECT_THROW(run("changeFC", {{"1", "1"}}), std::invalid_argument) << "names match exactly";
}

TEST_F(ActionFuzz, RandomAndCutTextsNeverCrash) {
  // Thousands of refusals: kept off the console, counted instead.
  struct QuietConsole {
    // Set before the constructor body runs, so it holds the old level, which the destructor puts
    // back even when the test returns early.
    engine::LogLevel verbosity = engine::Log::Verbosity();
    QuietConsole() { engine::Log::SetVerbosity(engine::LogLevel::Off); }
    ~QuietConsole() { engine::Log::SetVerbosity(verbosity); }
  } quiet;
  engine::LogCapture log;
  std::mt19937 random(20260504);
  const auto samples = wellFormed();
  int applied = 0, refused = 0;
  // 60 rounds over 35 actions make 2100 calls. The clock moves before about a quarter of them, by
  // an hour on average, so the run covers roughly three weeks of game time.
  for (int round = 0; round < 60; ++round) {
    for (const auto& [name, sets] : samples) {
      // Time moves now and then, so the actions that wait for the clock get their turn.
      if (std::uniform_int_distribution<int>(0, 3)(random) == 0)
        setNow(now() + TimeSpan(0, std::uniform_int_distribution<int>(0, 120)(random), 0));
      try {
        run(name, garbled(sets, random));
        ++applied;
      } catch (const std::exception&) {
        ++refused;
      }
      expectReadableRecord(name);
      // Stops at the first broken record, while the message still names the action that broke it.
      if (HasFatalFailure()) return;
    }
  }
  // Both floors keep the test meaningful: if nearly all calls were refused, or nearly all applied,
  // one of the two paths would hardly be tried.
  EXPECT_GT(applied, 100);
  EXPECT_GT(refused, 100);
  int failureLines = 0;
  for (const std::string& line : log.Lines(engine::LogLevel::Error))
    failureLines += line.find(" Invoke failed: ") != std::string::npos;
  EXPECT_EQ(failureLines, refused) << "every refusal is logged once, with its action";
}

}  // namespace
