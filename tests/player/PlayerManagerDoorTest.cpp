/*
 * Checks the two ways a change reaches the player record: ChangePlayerData, called by the game,
 * and PlayerDataWasSync, which applies an action echoed by the server. Offline, the first runs the
 * action at once and raises the sync event; with a server it turns the parameters into texts and
 * queues them, leaving the record alone until the echo. A failure is thrown to the caller of the
 * first but logged and swallowed by the second. The tests follow this through the fixture's
 * queued, invoked and synced lists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PlayerManagerFixture.h"
#include "engine/Log.h"
#include "player/Parser.h"
#include "core/IPlayerManager.h"
#include "player/ActionParam.h"

namespace {

using playertest::PlayerManagerTest;
using testing::ElementsAre;
using tolvex::MM;
using tolvex::SyncData;
using tolvex::Parser;
using tolvex::Player;
using Texts = std::vector<std::string>;

// Adds the first parameter to fc.
void addFc(Player& player, const Player::ActionTexts& texts) { player.fc += Parser::DeParse<uint64_t>(texts->at(0)); }

TEST_F(PlayerManagerTest, OfflineTheActionHasRunAndItsEventBeenRaisedBeforeTheDoorReturns) {
  start(false);
  useTestActions();
  const uint64_t before = manager().Player()->fc;
  actions["AddFc"] = addFc;
  // The handler reads fc while the event is being raised, so the recorded text shows whether the
  // action had already run. With a starting fc of 25 it would be "AddFc at fc 30"; an event raised
  // too early would give 25.
  manager().SyncPlayerDataEvent().Add(engine::Delegate<const std::string&>::Bind(this, "seen", [&](const auto& name) {
    synced.push_back(name + " at fc " + std::to_string(manager().Player()->fc));
  }));
  // Capture begins after the setup, so the exact two-line match below concerns this one change.
  engine::LogCapture log;

  MM::PlayerManager().ChangePlayerData("AddFc", {uint64_t{5}, true});

  EXPECT_EQ(manager().Player()->fc, before + 5);
  EXPECT_THAT(synced, ElementsAre("AddFc at fc " + std::to_string(before + 5)));
  ASSERT_EQ(invoked.size(), 1u);
  // Offline parameters take the same text form as queued ones: the number 5 becomes "5" and true
  // becomes "1".
  EXPECT_EQ(invoked[0].actionParams, (Texts{"5", "1"}));
  EXPECT_TRUE(network.queued.empty());
  EXPECT_THAT(log.Lines(), ElementsAre("Change Player Data. Action: AddFc", "Change Player Data. Action: AddFc Success"));
}

TEST_F(PlayerManagerTest, OfflineFailureReachesTheCallerLoggedAndWithoutTheEvent) {
  start(false);
  recordSyncEvents();
  engine::LogCapture log;
  // The record's own lookup: a name that is no change action.
  EXPECT_THROW(MM::PlayerManager().ChangePlayerData("NoSuchAction", std::nullopt), std::invalid_argument);

  // The test table replaces the record's own lookup from here on, so the call above has to come
  // first.
  useTestActions();
  actions["Fails"] = [](Player& player, const Player::ActionTexts&) {
    // Written before the throw to show that a failed action is not rolled back.
    player.fc = 1;
    throw tolvex::ParserError("bad amount");
  };
  EXPECT_THROW(MM::PlayerManager().ChangePlayerData("Fails", {"x"}), tolvex::ParserError);

  EXPECT_TRUE(synced.empty());
  EXPECT_FALSE(log.Contains("Success"));
  EXPECT_TRUE(log.Contains("Change Player Data. Action: NoSuchAction failed: "));
  EXPECT_TRUE(log.Contains("Change Player Data. Action: Fails failed: bad amount"));
  EXPECT_EQ(manager().Player()->fc, 1u) << "what the action changed before it failed stays";
}

TEST_F(PlayerManagerTest, WithAServerTheActionIsQueuedAsTextsAndNothingChangesYet) {
  start(true);
  // A record must be installed before the door is used, even when the action is merely queued.
  manager().SetPlayer(block());
  // The table stays empty on purpose. The invoker records a call before it looks up the name, so
  // an action run by mistake would show in invoked.
  useTestActions();
  recordSyncEvents();
  // Kept as text to compare the whole client list at the end, since ChangeClientCash below would
  // alter it if it ran now.
  const std::string clientsBefore = Parser::Parse(manager().Player()->clients, 0);
  const tolvex::Stock stock = manager().Player()->stocks.at(2);
  const std::vector<std::string> names = {"Bob", "Dave"};

  // The calls from here to AddClaimMessage land in the queue in this order, so the first is entry
  // 0 and the last entry 8. A call added in between shifts the indexes used below.
  MM::PlayerManager().ChangePlayerData("ChangeFC", {int32_t{25}, true});
  MM::PlayerManager().ChangePlayerData("AddCrown", std::nullopt);
  MM::PlayerManager().ChangePlayerData("RemoveADS", {});
  MM::PlayerManager().ChangePlayerData("StockStep", {stock, int32_t{2}, int32_t{-7}, 1.5f, false});
  MM::PlayerManager().ChangePlayerData("UpgradeItem", {tolvex::Enumerators::ItemType::WATCH});
  MM::PlayerManager().ChangePlayerData("ChangeClientCash", {int64_t{-300}, "Margaret"});
  MM::PlayerManager().ChangePlayerData("SetTimingCash", {names});
  MM::PlayerManager().ChangePlayerData("ChangeVials", Texts{"1", "1"});
  MM::PlayerManager().ChangePlayerData("AddClaimMessage", {kNow});

  // Stops the test on a wrong count, because the checks below index into the queue.
  ASSERT_EQ(network.queued.size(), 9u);
  const auto params = [&](size_t i) { return network.queued[i].actionParams; };
  EXPECT_EQ(network.queued[0].actionToInvoke, "ChangeFC");
  EXPECT_EQ(params(0), (Texts{"25", "1"}));
  EXPECT_EQ(params(1), std::nullopt) << "a missing parameter array stays missing";
  EXPECT_EQ(params(2), Texts{}) << "an empty one stays empty";
  // The stock and the float are compared with the parser's own output, so this check follows the
  // parser if its text format changes.
  EXPECT_EQ(params(3), (Texts{Parser::Parse(stock, -1), "2", "-7", Parser::Parse(1.5f), "0"}));
  EXPECT_EQ(params(4), Texts{"2"}) << "an enumeration value travels as its number";
  EXPECT_EQ(params(5), (Texts{"-300", "Margaret"}));
  EXPECT_EQ(params(6), Texts{Parser::Parse(names, -1)}) << "a list in braces is one parameter";
  EXPECT_EQ(params(7), (Texts{"1", "1"})) << "texts pass as they are";
  // A time travels as its tick count.
  EXPECT_EQ(params(8), Texts{std::to_string(kNow.Ticks())});
  EXPECT_EQ(network.queued[8].actionToInvoke, "AddClaimMessage");

  EXPECT_TRUE(invoked.empty());
  EXPECT_TRUE(synced.empty());
  EXPECT_EQ(Parser::Parse(manager().Player()->clients, 0), clientsBefore);
}

TEST_F(PlayerManagerTest, TheDoorNeedsARecord) {
  start(true);
  engine::LogCapture log;
  EXPECT_THROW(MM::PlayerManager().ChangePlayerData("ChangeFC", {1, true}), std::logic_error);
  // The missing record is noticed before anything is queued, so the server never receives a change
  // that the caller was told had failed.
  EXPECT_TRUE(network.queued.empty());
  EXPECT_TRUE(log.Contains("Change Player Data. Action: ChangeFC failed: there is no player yet"));
}

TEST_F(PlayerManagerTest, AnEchoAppliesItsActionsInOrderOneEventEach) {
  start(true);
  manager().SetPlayer(block());
  useTestActions();
  recordSyncEvents();
  actions["AddFc"] = addFc;
  actions["Double"] = [](Player& player, const Player::ActionTexts&) { player.fc *= 2; };
  const uint64_t fc = manager().Player()->fc;

  // The steps do not commute, so the sum exposes a wrong order. From 25 the right order gives (25
  // + 10) * 2 + 1 = 71, while doubling last would give 72.
  for (const SyncData& action : {SyncData{"AddFc", Texts{"10"}}, SyncData{"Double", {}},
                                         SyncData{"AddFc", Texts{"1"}}})
    manager().PlayerDataWasSync(action);

  EXPECT_EQ(manager().Player()->fc, (fc + 10) * 2 + 1);
  EXPECT_THAT(synced, ElementsAre("AddFc", "Double", "AddFc"));
}

TEST_F(PlayerManagerTest, AFailingActionOfAnEchoIsLoggedAndTheRestStillApply) {
  start(true);
  manager().SetPlayer(block());
  useTestActions();
  recordSyncEvents();
  actions["AddFc"] = addFc;
  const uint64_t fc = manager().Player()->fc;
  engine::LogCapture log;

  // "ten" throws inside addFc before the addition, so fc is untouched by it. The two good entries
  // add 10 and 1, which makes the 11 checked below.
  const std::vector<SyncData> echo = {
      {"AddFc", Texts{"10"}},
      {"AddFc", Texts{"ten"}},       // a parameter the action cannot read
      {"NotBuiltYet", std::nullopt},  // a name with no action
      {"AddFc", Texts{"1"}},
  };
  for (const SyncData& action : echo) EXPECT_NO_THROW(manager().PlayerDataWasSync(action));

  EXPECT_EQ(manager().Player()->fc, fc + 11);
  EXPECT_THAT(synced, ElementsAre("AddFc", "AddFc")) << "a failed action raises no event";
  // Filtering by level leaves out the ordinary progress lines, and the errors come in the order of
  // the failing entries.
  const auto errors = log.Lines(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], testing::StartsWith("Change Player Data. Action: AddFc failed: "));
  EXPECT_THAT(errors[1], testing::StartsWith("Change Player Data. Action: NotBuiltYet failed: "));
}

TEST_F(PlayerManagerTest, AnEchoBeforeAnyRecordIsLoggedAndDropped) {
  start(true);
  recordSyncEvents();
  engine::LogCapture log;
  // The same missing record that makes ChangePlayerData throw is only logged here, so one early
  // echo does not break the caller's loop over the others.
  EXPECT_NO_THROW(manager().PlayerDataWasSync({"ChangeFC", Texts{"1", "1"}}));
  EXPECT_TRUE(synced.empty());
  EXPECT_TRUE(log.Contains("Change Player Data. Action: ChangeFC failed: there is no player yet"));
}

// useTestActions is deliberately not called, which leaves the default invoker in place.
TEST_F(PlayerManagerTest, EchoesRunOnTheRecordsOwnActionsByDefault) {
  start(true);
  manager().SetPlayer(block());
  recordSyncEvents();
  engine::LogCapture log;
  manager().PlayerDataWasSync({"NoSuchAction", std::nullopt});
  EXPECT_TRUE(synced.empty());
  EXPECT_TRUE(log.Contains(" Start Invoke: NoSuchAction")) << "the record's InvokeAction ran";
  EXPECT_TRUE(log.Contains("Change Player Data. Action: NoSuchAction failed: "));
}

}  // namespace
