/*
 * Checks the actions that change the player's balances, vials, crowns, item levels and flags, with
 * the requests and analytics events they cause. A test sets a field on the player, runs an action
 * by name with text parameters and reads the fields back. The player lives on between the rows of
 * a table, so the loops either reset what they use or compare with values taken just before the
 * call. Vials also involve the cooldown service, whose removals take effect only when clockSecond
 * runs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "PlayerActionsFixture.h"
#include "player/CooldownManager.h"
#include "core/ICooldownManager.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using tolvex::GameSettings;
using tolvex::MM;
using tolvex::Player;
using namespace tolvex::Enumerators;

constexpr uint64_t kMax64 = std::numeric_limits<uint64_t>::max();

class CurrencyActions : public playertest::PlayerActionsTest {
 protected:
  // A failed dynamic_cast to a reference throws std::bad_cast, so a different installed service
  // ends the test instead of giving a null pointer.
  tolvex::CooldownManager& cooldowns() { return dynamic_cast<tolvex::CooldownManager&>(MM::CooldownManager()); }
  TimeSpan refill() const { return tolvex::ContentTables::Shared().playerDefaults.vialRefilTimeSpan; }
};

TEST_F(CurrencyActions, AmountsSaturateInsteadOfWrapping) {
  struct Row {
    const char* action;
    // Returns a reference, so one function both sets the balance before the action and reads it
    // afterwards.
    std::function<uint64_t&(Player&)> member64;
    uint64_t before;
    std::vector<std::string> texts;
    uint64_t after;
  };
  auto fc = [](Player& p) -> uint64_t& { return p.fc; };
  auto cash = [](Player& p) -> uint64_t& { return p.tolvexCash; };
  auto contest = [](Player& p) -> uint64_t& { return p.contestCash; };
  // The second text is the direction, "1" to add and "0" to take away. 25 - 30 gives 0, and 1 plus
  // the largest value stays at the largest value, where unsigned arithmetic would wrap in both
  // cases.
  const Row rows[] = {
      {"ChangeFC", fc, 25, {"30", "0"}, 0},
      {"ChangeFC", fc, 1, {std::to_string(kMax64), "1"}, kMax64},
      {"ChangeFC", fc, 25, {"5", "1"}, 30},
      {"ChangeTolvexCash", cash, 2000, {"500", "0"}, 1500},
      {"ChangeTolvexCash", cash, kMax64 - 1, {"2", "1"}, kMax64},
      {"ChangeContestCash", contest, 100, {"101", "0"}, 0},
      {"ChangeContestCash", contest, 100, {"7", "1"}, 107},
  };
  for (const Row& row : rows) {
    row.member64(player()) = row.before;
    run(row.action, row.texts);
    EXPECT_EQ(row.member64(player()), row.after) << row.action << " " << row.before << " " << row.texts[0];
  }

  // The spins are handled apart from the table because their limit is 32 bits wide: 4294967295 + 1
  // must not become 0.
  player().contestSpins = 4294967295u;
  run("ChangeContestSpins", {{"1", "1"}});
  EXPECT_EQ(player().contestSpins, 4294967295u);
  player().contestSpins = 3;
  run("ChangeContestSpins", {{"5", "0"}});
  EXPECT_EQ(player().contestSpins, 0u);

  for (const char* action : {"ChangeFC", "ChangeTolvexCash", "ChangeContestCash", "ChangeContestSpins"}) {
    EXPECT_TRUE(fails(action, {{"5"}})) << action << " without its flag";
    // A negative amount has to be refused, since read as unsigned it would turn into a huge one.
    EXPECT_TRUE(fails(action, {{"-5", "1"}})) << action << " with a negative amount";
  }
}

TEST_F(CurrencyActions, ContestCashAsksForTheRankOnlyWithAServer) {
  run("ChangeContestCash", {{"10", "1"}});
  ASSERT_EQ(requests().size(), 1u);
  EXPECT_EQ(requests()[0].name, "Request_GetRank");
  EXPECT_FALSE(requests()[0].isShowWait);
  EXPECT_FALSE(requests()[0].param);

  // The cash change itself still runs without a server, but no second request joins the first.
  GameSettings::Current().isUseServer = false;
  run("ChangeContestCash", {{"10", "1"}});
  EXPECT_EQ(requests().size(), 1u);
}

TEST_F(CurrencyActions, VialsAndTheirRefillCooldown) {
  struct Row {
    const char* what;
    uint32_t before;
    std::vector<std::string> texts;
    uint32_t after;
    bool cooldownAfter;
  };
  // The maximum is 10. It is tested before the add, not after: 10 + 3 is dropped, while 9 + 10
  // gives 19. Any result below 10 leaves a refill running, and reaching or passing 10 ends it.
  const Row rows[] = {
      {"an add at the maximum is dropped", 10, {"3", "1"}, 10, false},
      {"a spend below the maximum starts the refill", 10, {"3", "0"}, 7, true},
      {"an add past the maximum is not capped and ends the refill", 9, {"10", "1"}, 19, false},
      {"a third parameter lets an add through at the maximum", 10, {"2", "1", "x"}, 12, false},
      {"a spend of more than is held stops at 0", 2, {"5", "0"}, 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    player().vials = row.before;
    // A refill runs whenever the vials start below the maximum.
    if (row.before < 10) run("ChangeVials", {{"0", "0"}});
    run("ChangeVials", row.texts);
    EXPECT_EQ(player().vials, row.after);
    EXPECT_EQ(player().vialCooldown != nullptr, row.cooldownAfter);
    EXPECT_EQ(player().vialCooldownStartTime != DateTime::MinValue(), row.cooldownAfter);
    clockSecond();  // flushes the cooldown service's removals
    EXPECT_EQ(cooldowns().CheckCooldownElementId(tolvex::CooldownManager::VialCooldownId), row.cooldownAfter);
    player().vials = 10;
    // Puts the next row on clean ground: adding 0 with the third parameter gets past the check at
    // the maximum and ends a refill still running. The clock second then removes it from the
    // service.
    run("ChangeVials", {{"0", "1", "x"}});
    clockSecond();
  }
  EXPECT_EQ(player().MissingVials(), 0u);
  player().vials = 18;
  EXPECT_EQ(player().MissingVials(), 0u) << "vials past the maximum never make a negative refill";
  player().vials = 4;
  EXPECT_EQ(player().MissingVials(), 6u);
}

TEST_F(CurrencyActions, RefillPeriodsFollowEachOtherFromTheFirstStart) {
  run("ChangeVials", {{"3", "0"}});
  const DateTime firstEnd = kStart + refill();
  ASSERT_TRUE(player().vialCooldown);
  EXPECT_EQ(player().vialCooldownStartTime, kStart);
  EXPECT_EQ(player().vialCooldown->OverTime, firstEnd);

  // A spend inside the period keeps it.
  setNow(kStart + TimeSpan(0, 1, 0));
  const auto running = player().vialCooldown;
  // 7 - 1 = 6 vials. Starting a new period here would push the refill back with each spend.
  run("ChangeVials", {{"1", "0"}});
  EXPECT_EQ(player().vialCooldown, running);

  // The echo of the refill arrives seven minutes after the period ran out: the next period starts at that end, so
  // it is overdue at once and ends at the next clock second.
  setNow(firstEnd + TimeSpan(0, 7, 0));
  // 6 + 1 = 7 is still below 10, so another period is needed. Starting it from now instead of
  // firstEnd would cost the player the seven minutes.
  run("ChangeVials", {{"1", "1"}});
  EXPECT_EQ(player().vials, 7u);
  EXPECT_EQ(player().vialCooldownStartTime, firstEnd);
  EXPECT_EQ(player().vialCooldown->OverTime, firstEnd + refill());
  clockSecond();
  EXPECT_FALSE(cooldowns().CheckCooldownElementId(tolvex::CooldownManager::VialCooldownId))
      << "the overdue period ran its end and was dropped";
}

TEST_F(CurrencyActions, CrownAtTheTradingHalt) {
  struct Row {
    const char* what;
    uint64_t cash;
    uint64_t sharesInStock3;
    uint64_t crownBefore;
    uint64_t crownAfter;
    uint64_t trillionairesAfter;
    uint64_t cashAfter;
  };
  // Cash of 100,000,000,000 or held shares earn a crown; one unit less without shares changes
  // nothing. 24 + 1 = 25 crowns turn into one trillionairesCrown and crown returns to 0. The
  // largest value must convert too, not wrap to 0 without that reward.
  const Row rows[] = {
      {"below the halt and no shares", 99'999'999'999ULL, 0, 3, 3, 0, 99'999'999'999ULL},
      {"the halt's cash", 100'000'000'000ULL, 0, 3, 4, 0, 0},
      {"shares held, little cash", 10, 5, 0, 1, 0, 0},
      {"the 25th crown", 100'000'000'000ULL, 0, 24, 0, 1, 0},
      {"a crown already at the largest value", 100'000'000'000ULL, 0, kMax64, 0, 1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    player().tolvexCash = row.cash;
    player().crown = row.crownBefore;
    player().trillionairesCrown = 0;
    player().isCanTrade = false;
    for (auto& stock : player().stocks) stock.sharesCount = 0;
    player().stocks[3].sharesCount = row.sharesInStock3;
    player().stocks[3].sharesAVG = 12.5f;
    const float price = player().stocks[3].sharesPrice;
    run("AddCrown", std::nullopt);
    EXPECT_EQ(player().crown, row.crownAfter);
    EXPECT_EQ(player().trillionairesCrown, row.trillionairesAfter);
    EXPECT_EQ(player().tolvexCash, row.cashAfter);
    // Works as a test for the award because the one row without it keeps its cash above 0.
    const bool awarded = row.cashAfter == 0;
    EXPECT_EQ(player().isCanTrade, awarded);
    EXPECT_EQ(player().stocks[3].sharesCount, 0u);
    EXPECT_EQ(player().stocks[3].sharesAVG, awarded ? 0.0f : 12.5f);
    EXPECT_EQ(player().stocks[3].sharesPrice, price) << "prices stay";
  }
}

TEST_F(CurrencyActions, UpgradeItemRaisesOneLevelAndSendsTheEventOfTheOldIndex) {
  struct Row {
    int32_t kind;
    int32_t index;
    std::optional<AnalyticEvents> event;
    std::function<int32_t(const Player&)> level;
  };
  auto shoes = [](const Player& p) { return p.ShoesLevel; };
  auto car = [](const Player& p) { return p.CarLevel; };
  auto watch = [](const Player& p) { return p.WatchLevel; };
  auto house = [](const Player& p) { return p.HouseLevel; };
  auto girlfriend = [](const Player& p) { return p.GirlfriendLevel; };
  // The kind picks the level to raise and the index alone picks the event: kind 4 sends different
  // events at 9 and 34, and index 10 sends none.
  const Row rows[] = {
      {0, 5, AnalyticEvents::upgrade_first_vanity_item, shoes},
      {1, 6, AnalyticEvents::upgrade_second_vanity_item, car},
      {2, 7, AnalyticEvents::upgrade_third_vanity_item, watch},
      {3, 8, AnalyticEvents::upgrade_fourth_vanity_item, house},
      {4, 9, AnalyticEvents::upgrade_fifth_vanity_item, girlfriend},
      {4, 34, AnalyticEvents::upgrade_last_vanity_item, girlfriend},
      {2, 10, std::nullopt, watch},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.index);
    player().nextItemIndex = row.index;
    const int32_t levelBefore = row.level(player());
    const std::size_t eventsBefore = events().size();
    run("UpgradeItem", {{std::to_string(row.kind)}});
    EXPECT_EQ(row.level(player()), levelBefore + 1);
    EXPECT_EQ(player().nextItemIndex, row.index + 1);
    if (row.event) {
      ASSERT_EQ(events().size(), eventsBefore + 1);
      EXPECT_EQ(events().back(), *row.event);
    } else {
      EXPECT_EQ(events().size(), eventsBefore);
    }
  }

  // A number that names no kind raises no level but still moves the buying order on.
  const int32_t lowest = player().GetLevel();
  // Adding 1 to the largest int32_t is undefined behaviour, so the index has to stay where it is.
  player().nextItemIndex = std::numeric_limits<int32_t>::max();
  run("UpgradeItem", {{"7"}});
  EXPECT_EQ(player().GetLevel(), lowest);
  EXPECT_EQ(player().nextItemIndex, std::numeric_limits<int32_t>::max()) << "stops instead of overflowing";
}

TEST_F(CurrencyActions, DailyFlagAndAds) {
  run("ChangeDaily", {{"1"}});
  EXPECT_TRUE(player().isDailyBonusGot);
  run("ChangeDaily", {{"0"}});
  EXPECT_FALSE(player().isDailyBonusGot);
  EXPECT_TRUE(fails("ChangeDaily", {{"yes"}}));

  // Shows that the flag starts out true, so the false below is the work of RemoveADS, which needs
  // nothing from its parameter.
  ASSERT_TRUE(player().isShowADS);
  run("RemoveADS", {{"ignored"}});
  EXPECT_FALSE(player().isShowADS);
}

}  // namespace
