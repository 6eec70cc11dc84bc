/*
 * Runs the client actions by name with text parameters and checks what they leave in the player's
 * state: cash, mood, commission rate, armed period, bonus stage, mail and status. Cash links much
 * of this: a change sets mood and rate, a positive rate arms a one-hour period, and closing that
 * period puts the cash back to its default. The clock moves only through setNow, and requests()
 * collects what the actions send out. Steps within a test build on the state left by earlier ones,
 * so their order matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "PlayerActionsFixture.h"
#include "player/ClientMessage.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using tolvex::Client;
using tolvex::ClientMessage;
using tolvex::ContentTables;
using namespace tolvex::Enumerators;

// Margaret, the player's second client, stands at a default cash of 10,000 and, for these tests, a table rate of
// 600; Bob, the first, at 5,000 and 125.
class ClientActions : public playertest::PlayerActionsTest {
 protected:
  // The base SetUp goes first because the player used here comes from the fixture. Only Margaret's
  // level 0 row is changed, by reference, so the shared table itself holds the 600.
  void SetUp() override {
    PlayerActionsTest::SetUp();
    auto& rows = ContentTables::Shared().clientTable.client;
    for (Client& row : rows)
      if (row.name == "Margaret" && row.lvl == 0) row.cashPerHourToCollect = 600;
    margaret().status = ClientStatus::OPENED;
  }
  Client& bob() { return player().clients[0]; }
  Client& margaret() { return player().clients[1]; }
  // Margaret's cash set directly, as if the wheel had left it there, with a clean history.
  void margaretAt(int64_t cash) {
    // A NORMAL mood, a rate of 0 and timeChecked false let the next change start without a running
    // commission or an armed period. bonusLvl, cashToCollect, lastSetCash and redMessageTime are
    // not touched and carry over from earlier steps.
    margaret().clientCash = cash;
    margaret().transactions = {cash};
    margaret().mod = ClientMod::NORMAL;
    margaret().cashPerHourToCollect = 0;
    margaret().timeChecked = false;
  }
  void changeCash(int64_t amount, const std::string& name = "Margaret") {
    run("ChangeClientCash", {{std::to_string(amount), name}});
  }
  // Returns the same object the pack holds, so a test sees the title and status an action writes
  // and can tell by pointer which message stayed.
  std::shared_ptr<ClientMessage> mail(int32_t clientIndex) {
    auto message = std::make_shared<ClientMessage>(clientIndex);
    player().globalMassagesPack.AddGlobalMessage(message);
    return message;
  }
  std::size_t notifications() {
    std::size_t count = 0;
    for (const auto& request : requests()) count += request.name == "Request_SendNotification";
    return count;
  }
};

TEST_F(ClientActions, CashChangesKeepTheirHistoryAndNeverGoBelowZero) {
  // With an empty history, the first change records the old cash before the new one, hence 5000
  // and then 4000.
  bob().transactions.clear();
  bob().clientCash = 5000;
  changeCash(-1000, "Bob");
  EXPECT_EQ(bob().transactions, (std::vector<int64_t>{5000, 4000}));
  changeCash(-20000, "Bob");
  EXPECT_EQ(bob().clientCash, 0);
  EXPECT_EQ(bob().transactions.back(), 0);
  bob().clientCash = std::numeric_limits<int64_t>::max() - 1;
  changeCash(std::numeric_limits<int64_t>::max(), "Bob");
  EXPECT_EQ(bob().clientCash, std::numeric_limits<int64_t>::max());

  const auto before = player().clients.size();
  changeCash(100, "Nobody");
  EXPECT_EQ(player().clients.size(), before);
  EXPECT_TRUE(fails("ChangeClientCash", {{"100"}}));
}

TEST_F(ClientActions, CashSetsTheMoodAndTheCommissionRate) {
  struct Row {
    int64_t cash;
    ClientMod mood;
    int32_t rate;
    bool warning;  // a new red warning
  };
  // HAPPY begins between 16,660 and 16,700, and SAD between 9,000 and 8,990. The rate has its own
  // steps, so a NORMAL client earns 300 at 15,000 and nothing at 11,600. The 1,000 row goes from
  // NORMAL to SAD without a warning, so the change of mood alone does not raise one.
  const Row rows[] = {
      {25'000, ClientMod::HAPPY, 600, false},  {16'700, ClientMod::HAPPY, 400, false},
      {16'660, ClientMod::NORMAL, 300, false}, {15'000, ClientMod::NORMAL, 300, false},
      {11'600, ClientMod::NORMAL, 0, false},   {10'000, ClientMod::NORMAL, 0, false},
      {9'000, ClientMod::NORMAL, 0, false},    {8'990, ClientMod::SAD, 0, true},
      {1'000, ClientMod::SAD, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.cash);
    margaretAt(row.cash - 1);
    margaret().redMessageTime = DateTime::MinValue();
    margaret().isReadRedMessage = true;
    changeCash(1);
    EXPECT_EQ(margaret().mod, row.mood);
    EXPECT_EQ(margaret().cashPerHourToCollect, row.rate);
    EXPECT_EQ(margaret().redMessageTime, row.warning ? now() + TimeSpan(0, 5, 0) : DateTime::MinValue());
    EXPECT_EQ(margaret().isReadRedMessage, !row.warning);
  }

  // A client already sad gets no new warning.
  margaretAt(5000);
  margaret().mod = ClientMod::SAD;
  margaret().redMessageTime = DateTime::MinValue();
  changeCash(-100);
  EXPECT_EQ(margaret().redMessageTime, DateTime::MinValue());
}

TEST_F(ClientActions, APositiveRateArmsAPeriodAsksForAReminderAndAccrues) {
  margaretAt(10'000);
  changeCash(5'000);  // rate 300
  EXPECT_TRUE(margaret().timeChecked);
  EXPECT_EQ(margaret().setToDefaultCashTime, now() + TimeSpan(1, 0, 0));
  ASSERT_EQ(notifications(), 1u);
  // The last text is the delay in milliseconds, one hour here. The third is "6" for this reminder
  // and "1" for the reopening one.
  EXPECT_EQ(requests().back().param, (std::vector<std::string>{"player-1", "", "6", "3600000"}));
  EXPECT_EQ(margaret().lastSetCash, now());

  // Twelve minutes later the next change accrues at the old rate, and a period already armed stays.
  const DateTime armedEnd = margaret().setToDefaultCashTime;
  setNow(now() + TimeSpan(0, 12, 0));
  changeCash(-5'000);  // rate 0: no reminder
  // 300 an hour for 12 minutes is 300 * 0.2 = 60. Accruing after the rate had changed to 0 would
  // give nothing.
  EXPECT_FLOAT_EQ(margaret().cashToCollect, 60.0f);
  EXPECT_EQ(margaret().setToDefaultCashTime, armedEnd);
  EXPECT_EQ(notifications(), 1u);
}

TEST_F(ClientActions, BonusStagesInsideTheOpenWindow) {
  const auto offer = mail(1);
  const auto other = mail(0);
  run("ActivateBonus", {{"1"}});
  EXPECT_EQ(margaret().bonusMessageTime, now() + TimeSpan(1, 0, 0));
  EXPECT_EQ(offer->Title(), "1");
  EXPECT_EQ(other->Title(), "");
  offer->SetMessageStatus(GlobalMessageStatus::VIEWED);

  // Exactly three times the default cash completes stage 1: the offer shows again as new.
  margaretAt(20'000);
  // 20,000 + 10,000 reaches 30,000. Completing the stage sets bonusMessageTime to now, which
  // closes the window, and turns the VIEWED message back to WAITING.
  changeCash(10'000);
  EXPECT_EQ(margaret().bonusLvl, 1);
  EXPECT_EQ(margaret().bonusMessageTime, now());
  EXPECT_EQ(offer->Title(), "");
  EXPECT_EQ(offer->MessageStatus(), GlobalMessageStatus::WAITING);

  // The window closed with the stage: more cash does nothing to the bonus.
  setNow(now() + TimeSpan(0, 0, 1));
  changeCash(100'000);
  EXPECT_EQ(margaret().bonusLvl, 1);

  // A new activation and ten times the default cash end the offer.
  run("ActivateBonus", {{"1"}});
  // margaretAt keeps bonusLvl, so stage 1 is still held when the cash reaches 100,000. Ending the
  // offer resets the stage and removes Margaret's message, while Bob's stays.
  margaretAt(90'000);
  changeCash(10'000);
  EXPECT_EQ(margaret().bonusLvl, 0);
  const auto& mails = player().globalMassagesPack.packOfClientMessages;
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0], other);

  EXPECT_TRUE(fails("ActivateBonus", {{"5"}}));
}

TEST_F(ClientActions, AClientWithoutATableRowIsRefused) {
  // No table row matches level 7. The action has to fail before it writes the history, or a
  // refused change would leave an entry.
  margaret().lvl = 7;
  const auto history = margaret().transactions;
  EXPECT_TRUE(fails("ChangeClientCash", {{"100", "Margaret"}}));
  EXPECT_EQ(margaret().transactions, history);
}

TEST_F(ClientActions, CommissionPeriods) {
  margaretAt(15'000);
  margaret().cashPerHourToCollect = 600;
  margaret().lastSetCash = now();
  margaret().cashToCollect = 0.0f;
  bob().cashPerHourToCollect = 0;
  bob().lastSetCash = now();

  setNow(now() + TimeSpan(0, 30, 0));
  // Half an hour at 600 adds 300. Moving lastSetCash to now keeps the same half hour from being
  // paid twice.
  run("SetTimingCash", {{text(std::vector<std::string>{"Margaret", "Bob"})}});
  EXPECT_FLOAT_EQ(margaret().cashToCollect, 300.0f);
  EXPECT_EQ(margaret().lastSetCash, now());
  EXPECT_EQ(bob().lastSetCash, now()) << "moved on also at a rate of 0";

  // Closing the period pays up to its end, not to now, and puts the client back to its default.
  margaret().timeChecked = true;
  // The period ends in 10 minutes but the clock moves 20, so 600 * 10 / 60 = 100 joins the 300.
  // Counting up to now would give 500.
  margaret().setToDefaultCashTime = now() + TimeSpan(0, 10, 0);
  margaret().mod = ClientMod::HAPPY;
  margaret().bonusLvl = 1;
  setNow(now() + TimeSpan(0, 20, 0));
  run("SetTimeCash", {{text(std::vector<std::string>{"Margaret"})}});
  EXPECT_FLOAT_EQ(margaret().cashToCollect, 400.0f);
  EXPECT_FALSE(margaret().timeChecked);
  EXPECT_EQ(margaret().clientCash, 10'000);
  EXPECT_EQ(margaret().transactions, (std::vector<int64_t>{10'000, 10'000}));
  EXPECT_EQ(margaret().cashPerHourToCollect, 0);
  EXPECT_EQ(margaret().mod, ClientMod::NORMAL);
  EXPECT_EQ(margaret().bonusLvl, 0);
  EXPECT_EQ(margaret().setToDefaultCashTime, now() + TimeSpan(1, 0, 0));
  EXPECT_EQ(margaret().lastSetCash, now());

  // Without a running period only the next one starts.
  margaret().clientCash = 12'345;
  run("SetTimeCash", {{text(std::vector<std::string>{"Margaret"})}});
  EXPECT_EQ(margaret().clientCash, 12'345);
}

TEST_F(ClientActions, CollectingMovesOnlyWholeUnits) {
  struct Row {
    float toCollect;
    uint64_t cashBefore, cashAfter;
    float left;
  };
  // The fraction stays with the client: 12.75 moves 12 and leaves 0.75. At the player's maximum
  // the cash saturates, yet the full 5 leaves the client although only 1 fitted. Infinity fills
  // the cash and stays infinite.
  const Row rows[] = {
      {12.75f, 100, 112, 0.75f},
      {0.5f, 100, 100, 0.5f},
      {-3.5f, 100, 100, -3.5f},  // nothing below zero is collected
      {INFINITY, 100, std::numeric_limits<uint64_t>::max(), INFINITY},
      {NAN, 100, 100, NAN},
      {5.0f, std::numeric_limits<uint64_t>::max() - 1, std::numeric_limits<uint64_t>::max(), 0.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.toCollect);
    bob().cashToCollect = row.toCollect;
    player().tolvexCash = row.cashBefore;
    run("GetTolvexCash", {{"Bob"}});
    EXPECT_EQ(player().tolvexCash, row.cashAfter);
    if (std::isnan(row.left))
      EXPECT_TRUE(std::isnan(bob().cashToCollect));
    else
      EXPECT_FLOAT_EQ(bob().cashToCollect, row.left);
  }
}

TEST_F(ClientActions, FiringAndReopening) {
  // Fired with extra seconds: the reminder comes when the account reopens.
  run("ClientUnavalible", {{"Margaret", "12.9"}});
  EXPECT_EQ(margaret().status, ClientStatus::UNAVALIABLE);
  EXPECT_EQ(margaret().reopenTime, now() + TimeSpan(0, 20, 12));
  ASSERT_EQ(notifications(), 1u);
  EXPECT_EQ(requests().back().param, (std::vector<std::string>{"player-1", "", "1", "1212000"}));
  // The red zone's overdue seconds bring it nearer, and never before now.
  run("ClientUnavalible", {{"Margaret", "-600"}});
  EXPECT_EQ(requests().back().param, (std::vector<std::string>{"player-1", "", "1", "600000"}));
  run("ClientUnavalible", {{"Margaret", "-5000"}});
  EXPECT_EQ(requests().back().param, (std::vector<std::string>{"player-1", "", "1", "0"}));
  run("ClientUnavalible", {{"Margaret"}});
  EXPECT_EQ(margaret().reopenTime, now() + TimeSpan(0, 20, 0));
  run("ClientUnavalible", {{"Margaret", "NaN"}});
  EXPECT_EQ(margaret().reopenTime, now() + TimeSpan(0, 20, 0)) << "seconds that are no number count as none";
  EXPECT_TRUE(fails("ClientUnavalible", {{"Margaret", "3e30"}})) << "a reopening beyond the calendar";
  run("ClientUnavalible", {{"Nobody"}});
  // Five of the seven calls count: the one refused for its date and the one with an unknown name
  // send no reminder.
  EXPECT_EQ(notifications(), 5u);

  struct Row {
    const char* what;
    TimeSpan reopenIn;
    std::vector<std::string> texts;
    ClientStatus status;
    TimeSpan reopenInAfter;
  };
  const std::string margaretOnly = text(std::vector<std::string>{"Margaret"});
  // A second text, "1" or "0" alike, takes an hour off the wait, and the client opens only if the
  // new time is due: 30 - 60 = -30 minutes opens, 90 - 60 = 30 does not. Without it, reopenTime
  // becomes now.
  const Row rows[] = {
      {"at once", TimeSpan(0, 90, 0), {margaretOnly}, ClientStatus::OPENED, TimeSpan()},
      {"an hour nearer, then due", TimeSpan(0, 30, 0), {margaretOnly, "1"}, ClientStatus::OPENED, TimeSpan(0, -30, 0)},
      {"an hour nearer, still ahead",
       TimeSpan(0, 90, 0),
       {margaretOnly, "0"},
       ClientStatus::UNAVALIABLE,
       TimeSpan(0, 30, 0)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    margaret().status = ClientStatus::UNAVALIABLE;
    margaret().reopenTime = now() + row.reopenIn;
    margaret().clientCash = 3;
    margaret().cashToCollect = 7.5f;
    margaret().transactions = {1, 2, 3};
    margaret().timeChecked = true;
    run("ResetClient", row.texts);
    EXPECT_EQ(margaret().status, row.status);
    EXPECT_EQ(margaret().reopenTime, now() + row.reopenInAfter);
    if (row.status == ClientStatus::OPENED) {
      EXPECT_EQ(margaret().clientCash, 10'000);
      EXPECT_TRUE(margaret().transactions.empty());
      EXPECT_FALSE(margaret().timeChecked);
      EXPECT_EQ(margaret().setToDefaultCashTime, now() + TimeSpan(1, 0, 0));
      EXPECT_FLOAT_EQ(margaret().cashToCollect, 7.5f) << "the commission stays";
    }
  }
  // An hour nearer than the smallest date stays at the smallest date.
  margaret().reopenTime = DateTime::MinValue();
  run("ResetClient", {{margaretOnly, "1"}});
  EXPECT_EQ(margaret().status, ClientStatus::OPENED);
}

TEST_F(ClientActions, RedWarningReadAndLevelUp) {
  margaret().isReadRedMessage = false;
  run("ReadMessage", {{"Margaret"}});
  EXPECT_TRUE(margaret().isReadRedMessage);
  run("ReadMessage", {{"Nobody"}});

  // A closed client opens at its level and cash.
  player().clients[2].clientCash = 1234;
  ASSERT_EQ(player().clients[2].status, ClientStatus::CLOSED);
  // Opening a CLOSED client uses up the call: level and cash stay as they were. A further call
  // would raise the level, as it does for Bob below.
  run("ClientLvlUp", {{"2"}});
  EXPECT_EQ(player().clients[2].status, ClientStatus::OPENED);
  EXPECT_EQ(player().clients[2].lvl, 0);
  EXPECT_EQ(player().clients[2].clientCash, 1234);

  // An open one goes one level up, with that level's cash.
  bob().cashToCollect = 4.0f;
  run("ClientLvlUp", {{"0"}});
  EXPECT_EQ(bob().lvl, 1);
  EXPECT_EQ(bob().clientCash, 10'000);
  EXPECT_EQ(bob().status, ClientStatus::OPENED);
  EXPECT_EQ(bob().cashPerHourToCollect, 0);
  run("ClientLvlUp", {{"0"}});
  EXPECT_EQ(bob().lvl, 2);
  EXPECT_TRUE(fails("ClientLvlUp", {{"0"}})) << "there is no level above the top";
  EXPECT_EQ(bob().lvl, 2);
  EXPECT_TRUE(fails("ClientLvlUp", {{"5"}}));
}

}  // namespace
