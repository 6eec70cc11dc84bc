#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/MM.h"
#include "engine/DateTime.h"
#include "player/PlayerManager.h"
#include "player/GameServicesFixture.h"
#include "player/IStockMarketManager.h"
#include "trading/StockMarketManager.h"

namespace tradingtest {

// The services over the game's own assets, offline or with a recording network, and the market service.
class MarketTest : public playertest::GameServicesTest {
 protected:
  // The actions queued for the server since the last call, each applied as the server's echo when `echo` is set.
  // The client rules of the trade wheel act on the same clock (they have tests of their own); their
  // actions are echoed like the others but left out of what is returned.
  std::vector<tolvex::SyncData> takeQueued(bool echo) {
    std::vector<tolvex::SyncData> queued;
    queued.swap(network.queued);
    if (echo)
      for (const tolvex::SyncData& data : queued) players().PlayerDataWasSync(data);
    std::erase_if(queued, [](const tolvex::SyncData& data) { return isClientRuleAction(data.actionToInvoke); });
    return queued;
  }
  static bool isClientRuleAction(const std::string& name) {
    static const std::set<std::string> clientRules = {
        "AddBonus", "AddBonusMessage", "ChangeDaily", "ClientUnavalible", "RemoveBonusMessage",
        "RemovePlayerMessages", "ResetClient", "SetTimeCash", "SetTimingCash"};
    return clientRules.contains(name);
  }
  static std::vector<std::string> namesOf(const std::vector<tolvex::SyncData>& actions) {
    std::vector<std::string> names;
    for (const auto& action : actions) names.push_back(action.actionToInvoke);
    return names;
  }

  static tolvex::StockMarketManager& market() {
    return dynamic_cast<tolvex::StockMarketManager&>(tolvex::MM::StockMarketManager());
  }
};

}  // namespace tradingtest
