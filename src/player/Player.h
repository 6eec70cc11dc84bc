#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CooldownElement.h"
#include "engine/DateTime.h"
#include "net/NetMsg.h"

namespace tolvex {

// The player record.
class Player : public std::enable_shared_from_this<Player> {
 public:
  // The parameters of a change action as texts, or none.
  using ActionTexts = std::optional<std::vector<std::string>>;
  using ChangeOperation = void (Player::*)(const ActionTexts&);

  std::string uniqID;
  // The running vial refill cooldown, or none. It never travels in the record's text.
  std::shared_ptr<CooldownElement> vialCooldown;
  // The start of the running vial refill; the smallest date while none runs.
  engine::DateTime vialCooldownStartTime = engine::DateTime::MinValue();

  // The end of a vial refill: asks the player service for one more vial on the current record.
  void VialCooldownEnd();
  // VialCooldownEnd as a cooldown's end action. It is bound to this record but does not keep it
  // alive, since the record holds the cooldown; it still asks on whatever record is current then.
  CooldownElement::CooldownElementAction VialCooldownEndAction() const;

  // Runs the change action named in `syncData` on this record; throws std::invalid_argument for a
  // name that is no change action.
  void InvokeAction(const NetMsg::SyncData& syncData);

 private:
  // The change actions, by the name they travel under.
  static const std::map<std::string, ChangeOperation>& changeActions();
};

}  // namespace tolvex
