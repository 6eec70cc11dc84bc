#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "player/TournamentPrize.h"
#include "content/ContentTables.h"
#include "core/ServiceFixture.h"
#include "support/LoggedAnalytics.h"
#include "player/Parser.h"
#include "player/Player.h"
#include "player/RecordTesting.h"
#include "core/IPlayerManager.h"
#include "core/ITimerManager.h"
#include "core/IAnalyticManager.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using tolvex::ContentTables;
using tolvex::GameSettings;
using tolvex::MM;
using tolvex::Parser;
using tolvex::Player;
using namespace tolvex::Enumerators;

// Offline, every change goes through the player service's door and applies at once, on the device's (virtual)
// clock, the way the pages and services send them.
class OfflineActionScenario : public coretest::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    client().InitServices();
    MM::PlayerManager().SetPlayer(std::make_shared<Player>(Player::Default(now(), tolvex::testing::SeededDraw(3))));
    MM::PlayerManager().SyncPlayerDataEvent().Add(
        tolvex::ChangedMethod::Bind(this, "synced", [this](const std::string& name) { synced.push_back(name); }));
  }
  Player& player() { return *MM::PlayerManager().Player(); }
  DateTime now() { return MM::TimerManager().ServerTime(); }
  void later(TimeSpan span) { eng->GetVirtualClock()->SetLocalNow(eng->LocalNow() + span); }
  void change(const std::string& action, std::optional<std::vector<std::string>> texts) {
    MM::PlayerManager().ChangePlayerData(action, std::move(texts));
  }

  std::vector<std::string> synced;
};

TEST_F(OfflineActionScenario, CommissionAnItemACrownAndTheMailbox) {
  ASSERT_FALSE(GameSettings::Current().isUseServer);
  const ContentTables& tables = ContentTables::Shared();

  // The wheel doubles Bob's money: his rate reaches the table's 125 an hour and a period starts.
  change("ChangeClientCash", {{"6000", "Bob"}});
  EXPECT_EQ(player().clients[0].cashPerHourToCollect, 125);
  EXPECT_TRUE(player().clients[0].timeChecked);

  // 48 minutes later the client rules accrue, and the strip collects 100.
  later(TimeSpan(0, 48, 0));
  change("SetTimingCash", {{Parser::Parse(std::vector<std::string>{"Bob"})}});
  const uint64_t cashBefore = player().tolvexCash;
  change("GetTolvexCash", {{"Bob"}});
  EXPECT_EQ(player().tolvexCash, cashBefore + 100);

  // The first item in the buying order: paid, then upgraded.
  const tolvex::Item& item =
      tables.itemTable.items[static_cast<std::size_t>(tables.itemTable.itemsIndexes[player().nextItemIndex])];
  change("ChangeTolvexCash", {{Parser::Parse(item.price), "1"}});
  const uint64_t beforePurchase = player().tolvexCash;
  change("ChangeTolvexCash", {{Parser::Parse(item.price), "0"}});
  change("UpgradeItem", {{Parser::Parse(item.itemType)}});
  EXPECT_EQ(player().tolvexCash, beforePurchase - static_cast<uint64_t>(item.price));
  EXPECT_EQ(player().nextItemIndex, Player::FirstItemIndex + 1);
  EXPECT_EQ(player().GetLevel(), 0) << "one kind up, the others at 0";
  const std::vector<AnalyticEvents> sent = testsupport::LoggedAnalytics().events();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], AnalyticEvents::upgrade_first_vanity_item);

  // A trade costs three vials; the refill brings one back after its period, through the same door.
  change("ChangeVials", {{"3", "0"}});
  EXPECT_EQ(player().vials, 7u);
  const auto beforeClock = static_cast<std::ptrdiff_t>(synced.size());
  for (int second = 0; second <= 180; ++second) clockSecond();
  // The client rules act on the clock too (tested with the trade wheel); only the refill counts here.
  std::vector<std::string> kept(synced.begin(), synced.begin() + beforeClock);
  for (auto it = synced.begin() + beforeClock; it != synced.end(); ++it)
    if (*it != "SetTimingCash" && *it != "AddBonusMessage") kept.push_back(*it);
  synced = kept;
  EXPECT_EQ(player().vials, 8u);
  ASSERT_TRUE(player().vialCooldown) << "the next period runs";

  // The fortune reaches the halt: trading stops, then the crown clears the cash and reopens it.
  change("ChangeTolvexCash", {{Parser::Parse(tables.marketTables.haltedTradingValue - player().tolvexCash), "1"}});
  change("SetIsCanTradeState", {{"0"}});
  EXPECT_FALSE(player().isCanTrade);
  change("AddCrown", std::nullopt);
  EXPECT_EQ(player().crown, 1u);
  EXPECT_EQ(player().tolvexCash, 0u);
  EXPECT_TRUE(player().isCanTrade);

  // Mail: a bonus e-mail is filed and read; the contest prize is claimed and its gift card filed, then its code
  // arrives and it is read.
  change("AddBonusMessage", {{Parser::Parse(std::vector<int32_t>{0})}});
  change("ChangePlayerMessagesSetRead", {{"0", "CLIENT_MESSAGE"}});
  EXPECT_EQ(player().globalMassagesPack.packOfClientMessages.at(0)->MessageStatus(), GlobalMessageStatus::VIEWED);
  const DateTime contestEnd = now() - TimeSpan(1, 0, 0);
  change("AddClaimMessage",
         {{Parser::Parse(tolvex::TournamentPrize(TournamentPrizeType::GiftCard, 25)), "1", Parser::Parse(contestEnd)}});
  EXPECT_TRUE(player().globalMassagesPack.packOfTournamentMessages.at(0)->IsRewardClaimed);
  tolvex::ClaimMessage withCode = *player().globalMassagesPack.packOfClaimMessages.at(0);
  withCode.Code = "GIFT-25";
  change("SetClaimCode", {{Parser::Parse(withCode)}});
  change("ChangePlayerMessagesSetRead", {{"0", "6"}});
  const auto& claim = player().globalMassagesPack.packOfClaimMessages.at(0);
  EXPECT_EQ(claim->Code, "GIFT-25");
  EXPECT_EQ(claim->MessageStatus(), GlobalMessageStatus::VIEWED);

  const std::vector<std::string> expected = {"ChangeClientCash",
                                             "SetTimingCash",
                                             "GetTolvexCash",
                                             "ChangeTolvexCash",
                                             "ChangeTolvexCash",
                                             "UpgradeItem",
                                             "ChangeVials",
                                             "ChangeVials",
                                             "ChangeTolvexCash",
                                             "SetIsCanTradeState",
                                             "AddCrown",
                                             "AddBonusMessage",
                                             "ChangePlayerMessagesSetRead",
                                             "AddClaimMessage",
                                             "SetClaimCode",
                                             "ChangePlayerMessagesSetRead"};
  EXPECT_EQ(synced, expected) << "every change raised its event once, in order";
}

}  // namespace
