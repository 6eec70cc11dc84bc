/*
 * Checks that cash held for a trade on its way stays held while player data from before the trade
 * keeps arriving, over a live connection and after a reconnect. The test makes a player on the
 * server, gives the client a copy, sends one purchase through PendingTrades and then moves the
 * connection by hand. The amount held is read from Cash() at three points, and it may fall to zero
 * at the last one, when the trade's echo has come.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "core/GameSettings.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/MM.h"
#include "core/StorageData.h"
#include "net/OnlineUiFixture.h"
#include "player/ActionParam.h"
#include "player/Parser.h"
#include "player/Player.h"
#include "player/PlayerTwins.h"
#include "trading/TradeMarket.h"

namespace {

using tolvex::MM;

// A trade on its way is counted against what may still be spent until the server has it: a player data block the
// server built before the trade reached it, as on every reconnect, does not free its money again.
class PendingTradesOnlineTest : public nettest::OnlineUiTest {
 protected:
  // Updates the network client alone until the server has nothing left to handle. The trade is
  // still unsettled after this; it takes the frames() call further down to bring its echo.
  void settle() {
    server->PumpUntilIdle([] { net().Update(); });
  }
};

TEST_F(PendingTradesOnlineTest, ABlockBuiltBeforeTheTradeLeavesItCounted) {
  startGame("PersonalTrade");
  auto& stored = server->Server().Players().Create("ann", engine::DateTime(2026, 5, 4, 10, 0, 0));
  tolvex::WriteTwins(stored.record);
  const std::string id = *stored.record.uniqID;
  MM::PlayerManager().SetPlayer(std::make_shared<tolvex::Player>(
      tolvex::Parser::DeParse<tolvex::Player>(tolvex::Parser::Parse(stored.record))));
  MM::DataManager().StorageData().uniqID = id;
  tolvex::GameSettings::Current().clientVersion = "1.0.0";
  net().RunNetworking();
  frames(0.1);
  ASSERT_TRUE(net().IsConnected());

  tolvex::PendingTrades pending;
  pending.Follow("ChangeStock");
  tolvex::Player& player = *MM::PlayerManager().Player();
  const uint64_t cash = player.tolvexCash;
  tolvex::Stock bought = player.stocks[0];
  bought.sharesCount += 1;
  bought.sharesAVG = 100.0f;
  // The 100 in front is the cash to hold and matches the ChangeTolvexCash amount, so Cash() reads
  // 100 until that echo arrives.
  pending.Send({100, 0.0f, 1, 0, 0, {"ChangeStock", tolvex::ActionParam::Texts({bought, 0})}},
               {{"ChangeVials", tolvex::ActionParam::Texts({1u, false})},
                {"ChangeTolvexCash", tolvex::ActionParam::Texts({uint64_t{100}, false})}});
  net().Request_GetVersion(false, std::nullopt);
  settle();
  EXPECT_EQ(pending.Cash(), 100u) << "the block was built before the trade";
  net().StopClient();
  settle();
  net().RestartClient();
  settle();
  EXPECT_EQ(pending.Cash(), 100u) << "and so was the reconnect's";

  frames(2.0);
  EXPECT_EQ(pending.Cash(), 0u) << "settled by its echo";
  EXPECT_EQ(MM::PlayerManager().Player()->tolvexCash, cash - 100);
  EXPECT_EQ(server->Server().Players().Find(id)->record.tolvexCash, cash - 100);
  pending.Forget();
}

}  // namespace
