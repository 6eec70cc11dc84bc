/*
 * Creates the service locator on first use, publishes it for lock-free reads, and tears it down
 * again.
 */
#include "core/GameClient.h"

#include "core/IDebugManager.h"
#include "core/INetworkManager.h"
#include "core/MM.h"

namespace tolvex {

std::unique_ptr<GameClient> GameClient::_instance;
std::atomic<GameClient*> GameClient::_published{nullptr};
std::mutex GameClient::_sync;

GameClient& GameClient::Instance() {
  if (GameClient* made = _published.load(std::memory_order_acquire)) return *made;
  std::lock_guard lock(_sync);
  // Tested again under the lock, since another thread may have created it meanwhile.
  if (!_instance) {
    _instance = std::make_unique<GameClient>();
    _published.store(_instance.get(), std::memory_order_release);
  }
  return *_instance;
}

GameClient* GameClient::Existing() { return _published.load(std::memory_order_acquire); }

void GameClient::DestroyInstance() {
  std::unique_ptr<GameClient> dropped;
  {
    std::lock_guard lock(_sync);
    MM::ForgetServices();
    _published.store(nullptr, std::memory_order_release);
    // Moved out so that the services are destroyed after the lock is released; dropped outlives
    // the inner block.
    dropped = std::move(_instance);
  }
}

void GameClient::Quit() {
  Get<INetworkManager>().StopClient();
  Get<IDebugManager>().Log("Client Quit");
}

}  // namespace tolvex
