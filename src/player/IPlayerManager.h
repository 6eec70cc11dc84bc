#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Event.h"
#include "player/Player.h"

namespace tolvex {

// Listener types of the player service's events: the record just installed, and the name of the
// change action just applied.
using SetPlayerHandler = engine::Delegate<const std::shared_ptr<Player>&>;
using ChangedMethod = engine::Delegate<const std::string&>;

// The owner of the current player record and the one door through which the player changes.
class IPlayerManager {
 public:
  virtual ~IPlayerManager() = default;

  virtual engine::Event<const std::shared_ptr<tolvex::Player>&>& SetPlayerEvent() = 0;
  virtual engine::Event<const std::string&>& SyncPlayerDataEvent() = 0;
  // The current record; none until the first one is installed.
  virtual std::shared_ptr<tolvex::Player> Player() const = 0;
  virtual void SetPlayer(std::shared_ptr<tolvex::Player> player) = 0;
  // Asks for the change action `playerAction` with its parameter texts: with a server it is queued
  // for the server and applied on its echo; offline it is applied at once.
  virtual void ChangePlayerData(const std::string& playerAction, tolvex::Player::ActionTexts param) = 0;
};

}  // namespace tolvex
