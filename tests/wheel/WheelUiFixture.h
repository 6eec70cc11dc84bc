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
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "player/GameServicesFixture.h"

namespace wheeltest {

// The services over the game's own canvases, offline (actions apply at once) or with a recording network whose
// actions wait until the test echoes them; the widgets are driven by taps and read by path.
class WheelUiTest : public playertest::GameServicesTest {
 protected:
  // The queued actions' names (the client rules' own left out), and the queue emptied; `echo` applies them first.
  std::vector<std::string> sent(bool echo = false) {
    std::vector<tolvex::SyncData> queued;
    queued.swap(network.queued);
    if (echo)
      for (const auto& data : queued) players().PlayerDataWasSync(data);
    std::vector<std::string> names;
    for (const auto& data : queued)
      if (!ruleActions().contains(data.actionToInvoke)) names.push_back(data.actionToInvoke);
    lastSent = queued;
    return names;
  }
  std::vector<std::string> paramsOf(const std::string& action) const {
    for (const auto& data : lastSent)
      if (data.actionToInvoke == action) return data.actionParams.value_or(std::vector<std::string>{});
    ADD_FAILURE() << "no " << action << " sent";
    return {};
  }
  static const std::set<std::string>& ruleActions() {
    static const std::set<std::string> rules = {"AddBonus", "AddBonusMessage", "ChangeDaily", "ClientUnavalible",
                                                "RemoveBonusMessage", "RemovePlayerMessages", "SetTimeCash",
                                                "SetTimingCash"};
    return rules;
  }

  static engine::GameObject* at(const std::string& path) {
    const std::size_t slash = path.find('/');
    engine::GameObject* top = engine::GameObject::Find(path.substr(0, slash));
    if (top == nullptr || slash == std::string::npos) return top;
    return top->FindChild(path.substr(slash + 1));
  }
  static std::string plain(const std::string& path) { return at(path)->GetComponent<engine::Text>()->PlainText(); }
  static std::string rich(const std::string& path) { return at(path)->GetComponent<engine::Text>()->GetText(); }
  static bool shown(const std::string& path) { return at(path) != nullptr && at(path)->ActiveInHierarchy(); }

  std::vector<tolvex::SyncData> lastSent;
};

}  // namespace wheeltest
