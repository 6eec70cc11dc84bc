#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "core/ServiceLocatorBase.h"

namespace tolvex {

// The service locator of the game. Its first use creates the seventeen services in their fixed
// order and registers each under its interface; no service's Init runs then.
class GameClient : public ServiceLocatorBase {
 public:
  // The one locator, created on first use. A failure while creating it leaves none.
  static GameClient& Instance();
  // The locator if one exists, without creating it.
  static GameClient* Existing();
  // The service registered under S.
  template <class S>
  static S& Get() {
    return Instance().GetService<S>();
  }
  // Drops the locator, its services and the facade's caches, so that the next use starts a new run
  // (tests, and a host that runs the game more than once in one process). The running game never
  // calls it.
  static void DestroyInstance();

  // Creates the services; it is the game's composition and lives with it, above every part.
  GameClient();
  // Stops the server link and logs "Client Quit".
  void Quit() override;

 private:
  static std::unique_ptr<GameClient> _instance;
  // `_instance` once made, read without the lock: every frame asks for it.
  static std::atomic<GameClient*> _published;
  static std::mutex _sync;
};

}  // namespace tolvex
