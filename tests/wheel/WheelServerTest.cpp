#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "WheelFixture.h"
#include "core/IDataManager.h"
#include "core/ITimerManager.h"
#include "core/StorageData.h"
#include "engine/Engine.h"
#include "player/Parser.h"
#include "support/ServerGameFixture.h"

namespace wheeltest {
namespace {

using namespace tolvex;
using Enumerators::ApplicationState;
using Enumerators::ClientMod;
using Enumerators::ClientStatus;
using enum Enumerators::UIElementEnum;

// The wheel service and its client rules against the development server: every change they ask for goes to the
// server, which applies it to its copy and echoes it, and the client applies the echo and reacts as it does
// offline.
class WheelServerTest : public testsupport::ServerGameTest {
 protected:
  static inline const engine::DateTime kStart{2026, 5, 4, 18, 30, 0};

  void startWheel(const std::function<void(Player&)>& prepare) {
    connectAs(kStart, prepare);
    clock().SetLocalNow(kStart);
    wheel().SetUIManager(&ui);
    ui.elements[PAGE_TRADE_WHEEL] = std::make_shared<FakeWheelPage>(calls);
    ui.elements[POPUP_CLIENT_MESSAGE] = std::make_shared<FakeMessagePopUp>(calls);
    ui.elements[POPUP_SELECT_ACCOUNT] = std::make_shared<FakeChooser>(calls);
    ui.elements[PAGE_MAIN_MENU] = std::make_shared<FakeView>(calls, "home");
    ui.elements[PAGE_MESSAGES] = std::make_shared<FakeView>(calls, "inbox");
  }
  static TradeWheelManager& wheel() { return dynamic_cast<TradeWheelManager&>(MM::TradeWheelManager()); }
  engine::VirtualClock& clock() { return *eng->GetVirtualClock(); }
  // The game clock and the device clock jump together.
  void jumpTo(engine::DateTime when) {
    MM::TimerManager().ServerTime(when);
    clock().SetLocalNow(when);
  }
  static bool noneInFlight() {
    const auto& flags = wheel().isChange();
    return std::none_of(flags.begin(), flags.end(), [](bool flag) { return flag; });
  }
  // A client's state as both ends hold it.
  struct Both {
    ClientStatus client, server;
  };
  Both statusOf(std::size_t i) { return {player().clients[i].status, stored().clients[i].status}; }

  FakeUI ui;
  Calls calls;
};

TEST_F(WheelServerTest, ADayOfClientRulesAgainstTheServer) {
  startWheel([](Player& p) {
    p.clients[0].clientCash = 100;  // Bob fires the player at the first tick
    Client& margaret = p.clients[1];
    margaret.status = ClientStatus::OPENED;
    margaret.clientCash = 9000;
    margaret.mod = ClientMod::SAD;
    margaret.redMessageTime = kStart + engine::TimeSpan::FromMinutes(30);
    p.isDailyBonusGot = true;
  });
  settings->SetString(TradeWheelManager::DailyDateKey, Parser::Parse(kStart.Date()));
  MM::DataManager().StorageData().TimeAddBonus = kStart + engine::TimeSpan::FromHours(1);
  MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);

  second();
  EXPECT_EQ(player().clients[0].status, ClientStatus::UNAVALIABLE);
  EXPECT_EQ(stored().clients[0].status, ClientStatus::UNAVALIABLE);
  EXPECT_EQ(stored().clients[0].reopenTime, player().clients[0].reopenTime);
  EXPECT_TRUE(noneInFlight()) << "the echo cleared the firing flag";
  EXPECT_NE(std::find(calls.begin(), calls.end(), "inbox.CheckRedMessages"), calls.end());

  // Half an hour on Margaret's red message is overdue and her account closes; Bob is back with his starting cash.
  jumpTo(kStart + engine::TimeSpan::FromMinutes(31));
  second();
  for (const Both both : {statusOf(0), statusOf(1)}) EXPECT_EQ(both.client, both.server);
  EXPECT_EQ(player().clients[1].status, ClientStatus::UNAVALIABLE);
  EXPECT_EQ(player().clients[0].status, ClientStatus::OPENED);
  EXPECT_EQ(player().clients[0].clientCash, player().clients[0].GetDefCash());
  EXPECT_EQ(stored().clients[0].clientCash, player().clients[0].clientCash);

  // Two hours on Margaret is back too, and the bonus round offers each of them a bonus, on both ends: the round
  // waits for the reset in flight, one tick.
  jumpTo(kStart + engine::TimeSpan::FromHours(2));
  calls.clear();
  second();
  EXPECT_TRUE(player().globalMassagesPack.packOfClientMessages.empty());
  second();
  EXPECT_EQ(statusOf(1).client, ClientStatus::OPENED);
  EXPECT_EQ(statusOf(1).server, ClientStatus::OPENED);
  for (const Player* p : {&player(), &stored()}) {
    const auto& offers = p->globalMassagesPack.packOfClientMessages;
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0]->Description(), "0");
    EXPECT_EQ(offers[1]->Description(), "1");
  }
  EXPECT_NE(std::find(calls.begin(), calls.end(), "home.CheckCountMessages"), calls.end());

  // The next local day arms the daily challenge again, once.
  jumpTo(kStart.Date() + engine::TimeSpan::FromHours(24 + 9));
  seconds(3);
  EXPECT_FALSE(player().isDailyBonusGot);
  EXPECT_FALSE(stored().isDailyBonusGot);
  EXPECT_TRUE(noneInFlight());
  // Both ends applied the same changes at the same game times.
  EXPECT_EQ(Parser::Parse(player().clients), Parser::Parse(stored().clients));
  EXPECT_EQ(Parser::Parse(player().globalMassagesPack), Parser::Parse(stored().globalMassagesPack));
}

TEST_F(WheelServerTest, ASpinIsSettledByItsEchoOnBothEnds) {
  startWheel([](Player& p) { p.clients[0].clientCash = 1000; });
  MM::StateManager().ChangeApplicationState(ApplicationState::STATE_TRADE_WHEEL);
  wheel().GenerateCompanys(&player().clients[0]);
  const int32_t winning = stakeOn(0, 100);
  wheel().CashBefore(1000);
  calls.clear();
  EXPECT_EQ(wheel().CheckWinCompany(winning), 0);
  EXPECT_EQ(player().clients[0].clientCash, 1000) << "the record waits for the echo";
  EXPECT_TRUE(calls.empty());
  second();
  EXPECT_EQ(player().clients[0].clientCash, 1100);
  EXPECT_EQ(stored().clients[0].clientCash, 1100);
  EXPECT_EQ(wheel().Client()->clientCash, 1100);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "page.ShowWin"), calls.end());

  // A contest spin: the stakes leave the contest cash and the result comes back with the echo.
  const uint64_t contest = player().contestCash;
  wheel().GenerateCompanys(nullptr);
  wheel().IsClient(false);
  const int32_t quarter = stakeOn(1, 100);
  calls.clear();
  EXPECT_EQ(wheel().CheckWinCompany(quarter), 1);
  second();
  EXPECT_EQ(player().contestCash, contest + 300) << "staked 100 at a quarter: 400 back";
  EXPECT_EQ(stored().contestCash, player().contestCash);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "page.SetContestCash"), calls.end());
}

}  // namespace
}  // namespace wheeltest
