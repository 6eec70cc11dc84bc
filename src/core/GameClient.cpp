#include "core/GameClient.h"

#include "core/IDebugManager.h"
#include "core/INetworkManager.h"
#include "core/MM.h"

namespace tolvex {

std::unique_ptr<GameClient> GameClient::_instance;
std::mutex GameClient::_sync;

GameClient& GameClient::Instance() {
  std::lock_guard lock(_sync);
  if (!_instance) _instance = std::make_unique<GameClient>();
  return *_instance;
}

GameClient* GameClient::Existing() {
  std::lock_guard lock(_sync);
  return _instance.get();
}

void GameClient::DestroyInstance() {
  std::unique_ptr<GameClient> dropped;
  {
    std::lock_guard lock(_sync);
    MM::ForgetServices();
    dropped = std::move(_instance);
  }
}

void GameClient::Quit() {
  Get<INetworkManager>().StopClient();
  Get<IDebugManager>().Log("Client Quit");
}

}  // namespace tolvex
