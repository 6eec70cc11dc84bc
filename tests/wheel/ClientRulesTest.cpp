#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "WheelFixture.h"
#include "content/ContentTables.h"
#include "core/IPlayerManager.h"
#include "engine/Engine.h"
#include "player/ActionParam.h"
#include "player/ClaimMessage.h"
#include "player/ClientMessage.h"
#include "player/Parser.h"

namespace wheeltest {
namespace {

using namespace tolvex;
using Enumerators::ApplicationState;
using Enumerators::BonusNames;
using Enumerators::ClientMod;
using Enumerators::ClientStatus;

int count(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// Rules against the recording network: what each sends, and how its flag holds it back until the echo.
class ClientRulesTest : public WheelTest {
 protected:
  void SetUp() override {
    WheelTest::SetUp();
    startWheel(true);
    // Nothing else is due: every client in its period, the bonuses resting, the bonus round not yet due.
    for (Client& client : player().clients) {
      client.status = ClientStatus::CLOSED;
      client.bonusMessageTime = now() + engine::TimeSpan::FromDays(30);
    }
    for (BonusWheel& bonus : player().bonusWheel) bonus.timer = now() + engine::TimeSpan::FromDays(30);
    StorageData& storage = MM::DataManager().StorageData();
    storage.TimeAddBonus = now() + engine::TimeSpan::FromDays(30);
    storage.TimeResetClientGetBonus = now() + engine::TimeSpan::FromDays(30);
  }
  Client& open(std::size_t i, int64_t cash) {
    Client& client = player().clients[i];
    client.status = ClientStatus::OPENED;
    client.clientCash = cash;
    client.cashPerHourToCollect = 0;
    client.timeChecked = false;
    return client;
  }
  static std::string text(const ActionParam& param) { return param.Text(); }
};

TEST_F(ClientRulesTest, EveryClientBelowTheShareFiresThePlayerInOneTick) {
  open(0, 100);
  open(1, 1000);  // 10 % of 10,000: at the share
  open(2, 15000);
  serverSecond();
  EXPECT_EQ(count(sent(), "ClientUnavalible"), 2);
  serverSecond();
  EXPECT_TRUE(sent().empty()) << "held back until the first echo";
  manager().SyncPlayerDataEvent().Raise("ClientUnavalible");
  serverSecond();
  EXPECT_EQ(count(sent(), "ClientUnavalible"), 2);
}

TEST_F(ClientRulesTest, ARedZoneClientIsMadeUnavailableOrReset) {
  // Dr. Barry waits 45 minutes to reopen.
  const engine::TimeSpan delay = player().clients[3].GetDefReopenTime();
  ASSERT_EQ(delay.TotalMinutes(), 45.0);
  Client& sad = open(3, 4000);
  sad.mod = ClientMod::SAD;
  Client& second = open(4, 14000);
  second.mod = ClientMod::SAD;
  second.redMessageTime = now() - engine::TimeSpan::FromMinutes(1);

  // Overdue by ten minutes: unavailable, with the overdue seconds; one client per tick.
  sad.redMessageTime = now() - engine::TimeSpan::FromMinutes(10) + engine::TimeSpan::FromSeconds(1);
  serverSecond();
  EXPECT_EQ(paramsOf("ClientUnavalible"), (std::vector<std::string>{"Dr. Barry", text(-600.0f)}));
  EXPECT_EQ(wheel().UClientName(), "Dr. Barry");
  EXPECT_EQ(count(sent(), "ClientUnavalible"), 1);
  serverSecond();
  EXPECT_TRUE(sent().empty());

  // Overdue by longer than the reopen delay: reset at once.
  manager().SyncPlayerDataEvent().Raise("ClientUnavalible");
  sad.redMessageTime = now() - engine::TimeSpan::FromMinutes(50);
  serverSecond();
  EXPECT_EQ(paramsOf("ResetClient"), (std::vector<std::string>{text(std::vector<std::string>{"Dr. Barry"})}));
  sent();

  // At or below the share the firing rule takes him, not the red zone.
  manager().SyncPlayerDataEvent().Raise("ResetClient");
  sad.clientCash = 100;
  second.status = ClientStatus::CLOSED;
  serverSecond();
  EXPECT_EQ(paramsOf("ClientUnavalible"), (std::vector<std::string>{"Dr. Barry"}));
}

TEST_F(ClientRulesTest, AnUnansweredReopenIsAskedAgainOnTheFifthTickAndCommissionOnlyAfterItsEcho) {
  Client& fired = player().clients[1];
  fired.status = ClientStatus::UNAVALIABLE;
  fired.reopenTime = now() - engine::TimeSpan::FromSeconds(5);
  Client& earning = open(0, 5000);
  earning.cashPerHourToCollect = 125;
  earning.lastSetCash = now() - engine::TimeSpan::FromMinutes(2);

  serverSecond();
  EXPECT_EQ(sent(), (std::vector<std::string>{"ResetClient", "SetTimingCash"}));
  for (int tick = 1; tick <= 4; ++tick) {
    serverSecond();
    EXPECT_TRUE(sent().empty()) << tick;
  }
  serverSecond();
  EXPECT_EQ(sent(), (std::vector<std::string>{"ResetClient"})) << "the fifth tick asks again; commission waits";
  manager().SyncPlayerDataEvent().Raise("SetTimingCash");
  serverSecond();
  EXPECT_EQ(sent(), (std::vector<std::string>{"SetTimingCash"}));
}

TEST_F(ClientRulesTest, OldClaimsGoInOneActionAndDueBonusesAreLaidOneATick) {
  auto& claims = player().globalMassagesPack.packOfClaimMessages;
  for (int days : {9, 3, 8, 10}) {
    auto claim = std::make_shared<ClaimMessage>();
    claim->SetMessageTime(now() - engine::TimeSpan::FromDays(days));
    claims.push_back(claim);
  }
  // The free spin is never laid, and only a due kind that no slot holds.
  for (BonusWheel& bonus : player().bonusWheel)
    if (bonus.name == BonusNames::FreeSpin || bonus.name == BonusNames::TolvexCash)
      bonus.timer = now() - engine::TimeSpan::FromHours(1);
  std::fill(player().wheelBonuses.begin(), player().wheelBonuses.end(), -1);
  serverSecond();
  EXPECT_EQ(paramsOf("RemovePlayerMessages"),
            (std::vector<std::string>{text(std::vector<int32_t>{0, 2, 3}), text(std::vector<int32_t>{6, 6, 6})}));
  const auto bonus = paramsOf("AddBonus");
  ASSERT_EQ(bonus.size(), 2u);
  EXPECT_EQ(bonus[1], text(static_cast<int32_t>(BonusNames::TolvexCash)));
  EXPECT_EQ(sent().size(), 2u);
  serverSecond();
  EXPECT_TRUE(sent().empty());
}

TEST_F(ClientRulesTest, AFullWheelWithMoreBonusesThanSlotsSkipsTheBonus) {
  // A block with more bonuses than the wheel has slots, all of them filled.
  player().bonusWheel.assign(17, BonusWheel(BonusNames::Vials, 1.0f, now() + engine::TimeSpan::FromDays(1)));
  player().bonusWheel[0] = BonusWheel(BonusNames::FC, 1.0f, now() - engine::TimeSpan::FromHours(1));
  std::fill(player().wheelBonuses.begin(), player().wheelBonuses.end(), static_cast<int32_t>(BonusNames::Vials));
  serverSecond();
  EXPECT_TRUE(sent().empty());
}

TEST_F(ClientRulesTest, BonusOffersComeInThreeHourlyRoundsWithinTheirLimits) {
  for (std::size_t i = 0; i < 3; ++i) open(i, 10000);
  StorageData& storage = MM::DataManager().StorageData();
  storage.TimeAddBonus = now() - engine::TimeSpan::FromSeconds(1);
  storage.ClientBonusCountInDay.reset();
  serverSecond();
  // Three eligible clients each get one, without a coin.
  EXPECT_EQ(paramsOf("AddBonusMessage"), (std::vector<std::string>{text(std::vector<int32_t>{0, 1, 2})}));
  EXPECT_EQ(*storage.ClientBonusCountInDay, (std::vector<int32_t>{1, 1, 1, 0, 0}));
  echoAll();
  EXPECT_EQ(player().globalMassagesPack.packOfClientMessages.size(), 3u);

  // With three offers open no new one comes; the next round is three hours on.
  storage.TimeAddBonus = now() - engine::TimeSpan::FromSeconds(1);
  serverSecond();
  EXPECT_TRUE(sent().empty());
  EXPECT_GT(storage.TimeAddBonus, now() + engine::TimeSpan::FromHours(2));

  // With two open, one more; a client with two today gets none until the day's counts start again.
  player().globalMassagesPack.packOfClientMessages.resize(2);
  storage.ClientBonusCountInDay = std::vector<int32_t>{2, 2, 0, 0, 0};
  storage.TimeAddBonus = now() - engine::TimeSpan::FromSeconds(1);
  serverSecond();
  EXPECT_EQ(paramsOf("AddBonusMessage"), (std::vector<std::string>{text(std::vector<int32_t>{2})}));
  echoAll();
  storage.TimeResetClientGetBonus = now() - engine::TimeSpan::FromSeconds(1);
  serverSecond();
  EXPECT_FALSE(storage.ClientBonusCountInDay.has_value());
}

TEST_F(ClientRulesTest, TheDailyChallengeIsArmedOnceOnANewLocalDay) {
  engine::VirtualClock& clock = *eng->GetVirtualClock();
  const auto setDevice = [&](engine::DateTime local) { clock.SetLocalNow(local); };
  setDevice(now());
  player().isDailyBonusGot = true;
  // Missing key: written with today, not armed again today.
  serverSecond();
  ASSERT_TRUE(settings->HasKey(TradeWheelManager::DailyDateKey));
  EXPECT_EQ(settings->GetString(TradeWheelManager::DailyDateKey), Parser::Parse(now().Date()));
  EXPECT_TRUE(sent().empty());

  // The next local day, but the device 14 hours ahead of the game clock: not armed.
  setDevice(now().Date() + engine::TimeSpan::FromHours(38));
  serverSecond();
  EXPECT_TRUE(sent().empty());

  // Within the guard: armed once, not every second, until its echo.
  MM::TimerManager().ServerTime(now().Date() + engine::TimeSpan::FromHours(26));
  setDevice(now() + engine::TimeSpan::FromHours(1));
  serverSecond();
  EXPECT_EQ(paramsOf("ChangeDaily"), (std::vector<std::string>{"0"}));
  sent();
  serverSecond();
  serverSecond();
  EXPECT_TRUE(sent().empty());
  manager().SyncPlayerDataEvent().Raise("ChangeDaily");
  serverSecond();
  EXPECT_EQ(sent(), (std::vector<std::string>{"ChangeDaily"})) << "still won: asked again after the echo";

  // An unreadable key counts as today.
  settings->SetString(TradeWheelManager::DailyDateKey, "not a date");
  manager().SetPlayer(block());
  player().isDailyBonusGot = true;
  for (Client& client : player().clients) client.status = ClientStatus::CLOSED;
  serverSecond();
  EXPECT_EQ(count(sent(), "ChangeDaily"), 0);
}

TEST_F(ClientRulesTest, TheTickReachesTheCountdownsOfTheStateAndNothingRunsWhileRefused) {
  fillUI();
  enter(ApplicationState::STATE_MAIN_MENU);
  calls.clear();
  serverSecond();
  EXPECT_EQ(calls, (Calls{"tick.POPUP_TRADE_STOCKS", "tick.POPUP_SELECT_ACCOUNT", "tick.POPUP_CLIENT_MESSAGE",
                          "tick.inbox", "tick.POPUP_CONTEST_RESULT"}));
  enter(ApplicationState::STATE_TRADE_WHEEL);
  calls.clear();
  serverSecond();
  EXPECT_EQ(calls, (Calls{"tick.PAGE_TRADE_WHEEL", "tick.POPUP_CLIENT_MESSAGE", "tick.inbox",
                          "tick.POPUP_CONTEST_RESULT"}));
  // Absent elements are skipped: none is reached, and the tick's own rules still act (the poor client fires the
  // player).
  ui.elements.clear();
  open(0, 100);
  sent();
  calls.clear();
  serverSecond();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(sent(), (std::vector<std::string>{"ClientUnavalible"}));

  fillUI();
  open(0, 100);
  MM::NetworkManager().IsCanPlay(false);
  calls.clear();
  serverSecond();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(sent().empty());
}

// A day of the game clock offline: every action applies at once.
TEST_F(WheelTest, ADayOfClientRulesOffline) {
  startWheel(false);
  engine::VirtualClock& clock = *eng->GetVirtualClock();
  const engine::DateTime start = now();
  Client& bob = player().clients[0];
  Client& margaret = player().clients[1];
  margaret.status = ClientStatus::OPENED;
  margaret.clientCash = 9000;
  margaret.mod = ClientMod::SAD;
  margaret.redMessageTime = start + engine::TimeSpan::FromMinutes(30);
  bob.clientCash = 100;  // fires the player at the first tick
  player().isDailyBonusGot = true;
  settings->SetString(TradeWheelManager::DailyDateKey, Parser::Parse(start.Date()));
  MM::DataManager().StorageData().TimeAddBonus = start + engine::TimeSpan::FromHours(1);

  clockSecond();
  EXPECT_EQ(bob.status, ClientStatus::UNAVALIABLE);

  // Half an hour on Margaret's red message is overdue: her account closes; Bob's five minutes are over and he is
  // back with his starting cash.
  clock.SetLocalNow(start + engine::TimeSpan::FromMinutes(31));
  clockSecond();
  EXPECT_EQ(margaret.status, ClientStatus::UNAVALIABLE);
  EXPECT_EQ(bob.status, ClientStatus::OPENED);
  EXPECT_EQ(bob.clientCash, bob.GetDefCash());

  // Two hours on Margaret is back as well, after her twenty minutes, and the bonus round offers each one a bonus.
  clock.SetLocalNow(start + engine::TimeSpan::FromHours(2));
  clockSecond();
  EXPECT_EQ(margaret.status, ClientStatus::OPENED);
  const auto& offers = player().globalMassagesPack.packOfClientMessages;
  ASSERT_EQ(offers.size(), 2u);
  EXPECT_EQ(offers[0]->Description(), "0");
  EXPECT_EQ(offers[1]->Description(), "1");

  // The next local day arms the daily challenge again.
  clock.SetLocalNow(start.Date() + engine::TimeSpan::FromHours(24 + 9));
  clockSecond();
  EXPECT_FALSE(player().isDailyBonusGot);
}

}  // namespace
}  // namespace wheeltest
