#include "player/Player.h"

#include <stdexcept>

#include "core/MM.h"
#include "player/Parser.h"

namespace tolvex {

void Player::VialCooldownEnd() {
  MM::PlayerManager().ChangePlayerData("ChangeVials", std::vector<std::string>{Parser::Parse(1), Parser::Parse(true)});
}

CooldownElement::CooldownElementAction Player::VialCooldownEndAction() const {
  return CooldownElement::CooldownElementAction::Bind(this, "VialCooldownEnd", [] {
    if (const auto current = MM::PlayerManager().Player()) current->VialCooldownEnd();
  });
}

const std::map<std::string, Player::ChangeOperation>& Player::changeActions() {
  static const std::map<std::string, ChangeOperation> actions;
  return actions;
}

void Player::InvokeAction(const NetMsg::SyncData& syncData) {
  IDebugManager& debug = MM::DebugManager();
  debug.Log("ID: " + uniqID + " Start Invoke: " + syncData.actionToInvoke);
  const auto& actions = changeActions();
  const auto it = actions.find(syncData.actionToInvoke);
  if (it == actions.end()) throw std::invalid_argument("The player has no change action " + syncData.actionToInvoke);
  (this->*(it->second))(syncData.actionParams);
  debug.Log("ID: " + uniqID + "End Invoke: " + syncData.actionToInvoke);
}

}  // namespace tolvex
