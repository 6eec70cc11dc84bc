#include "player/PlayerManager.h"

#include <stdexcept>

#include "core/GameSettings.h"
#include "core/MM.h"

namespace tolvex {

void PlayerManager::Init() {
  if (!GameSettings::Current().isUseServer) SetPlayer(std::make_shared<tolvex::Player>());
}

void PlayerManager::SetPlayer(std::shared_ptr<tolvex::Player> player) {
  _player = std::move(player);
  _setPlayerEvent.Raise(_player);
}

void PlayerManager::ChangePlayerData(const std::string& playerAction, tolvex::Player::ActionTexts param) {
  IDebugManager& debug = MM::DebugManager();
  debug.Log("Change Player Data. Action: " + playerAction);
  NetMsg::SyncData data{playerAction, std::move(param)};
  if (GameSettings::Current().isUseServer) {
    MM::NetworkManager().AddDataToSync(std::move(data));
    return;
  }
  if (!_player) throw std::logic_error("Change Player Data. Action: " + playerAction + ": there is no player yet");
  _player->InvokeAction(data);
  debug.Log("Change Player Data. Action: " + playerAction + " Success");
  _syncPlayerDataEvent.Raise(playerAction);
}

}  // namespace tolvex
