#pragma once

#include "core/IService.h"
#include "player/IPlayerManager.h"

namespace tolvex {

// The player service.
class PlayerManager : public IPlayerManager, public IService {
 public:
  engine::Event<const std::shared_ptr<tolvex::Player>&>& SetPlayerEvent() override { return _setPlayerEvent; }
  engine::Event<const std::string&>& SyncPlayerDataEvent() override { return _syncPlayerDataEvent; }
  std::shared_ptr<tolvex::Player> Player() const override { return _player; }
  void SetPlayer(std::shared_ptr<tolvex::Player> player) override;
  void ChangePlayerData(const std::string& playerAction, tolvex::Player::ActionTexts param) override;

  // Offline, installs the record of a new player.
  void Init() override;

 private:
  engine::Event<const std::shared_ptr<tolvex::Player>&> _setPlayerEvent;
  engine::Event<const std::string&> _syncPlayerDataEvent;
  std::shared_ptr<tolvex::Player> _player;
};

}  // namespace tolvex
