#pragma once

#include <atomic>

#include "core/GameClient.h"
#include "core/ICooldownManager.h"
#include "core/IDebugManager.h"
#include "core/ISoundManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/IUIManager.h"
#include "net/IADManager.h"
#include "net/IAnalyticManager.h"
#include "net/IFacebookManager.h"
#include "net/INetworkManager.h"
#include "net/INotificationManager.h"
#include "net/ISocialManager.h"
#include "player/IDataManager.h"
#include "player/IPlayerManager.h"
#include "trading/IRealTimeStockManager.h"
#include "trading/IStockMarketManager.h"
#include "wheel/ITradeWheelManager.h"

namespace tolvex {

// How the game reaches its services: one accessor per service interface. The first use of any of
// them creates the service locator and every service; each accessor then keeps its service, so a
// later use is one read.
class MM {
 public:
  MM() = delete;

  static IDebugManager& DebugManager() { return cached(_debugManager); }
  static ITimerManager& TimerManager() { return cached(_timerManager); }
  static IDataManager& DataManager() { return cached(_dataManager); }
  static IPlayerManager& PlayerManager() { return cached(_playerManager); }
  static ISoundManager& SoundManager() { return cached(_soundManager); }
  static ITradeWheelManager& TradeWheelManager() { return cached(_tradeWheelManager); }
  static IUIManager& UIManager() { return cached(_uiManager); }
  static IStateManager& StateManager() { return cached(_stateManager); }
  // The trade wheel service under its older name.
  static ITradeWheelManager& GameManager() { return cached(_gameManager); }
  static IStockMarketManager& StockMarketManager() { return cached(_stockMarketManager); }
  static IRealTimeStockManager& RealTimeStockManager() { return cached(_realTimeStockManager); }
  static INetworkManager& NetworkManager() { return cached(_networkManager); }
  static IAnalyticManager& AnalyticManager() { return cached(_analyticManager); }
  static ICooldownManager& CooldownManager() { return cached(_cooldownManager); }
  static IFacebookManager& FacebookManager() { return cached(_facebookManager); }
  static ISocialManager& SocialManager() { return cached(_socialManager); }
  static IADManager& AdManager() { return cached(_adsManager); }
  static INotificationManager& NotificationManager() { return cached(_notificationManager); }

  static ServiceLocatorBase& GetInstance() { return GameClient::Instance(); }
  template <class T>
  static T& GetService() {
    return GameClient::Get<T>();
  }

 private:
  friend class GameClient;

  // A failed lookup throws and stores nothing. Two threads that fill a cache at once store the
  // same service, since the registry never changes.
  template <class I>
  static I& cached(std::atomic<I*>& cache) {
    I* service = cache.load(std::memory_order_acquire);
    if (service == nullptr) {
      service = &GameClient::Get<I>();
      cache.store(service, std::memory_order_release);
    }
    return *service;
  }
  // Empties every cache; the locator does this when it is dropped.
  static void ForgetServices();

  static inline std::atomic<IDebugManager*> _debugManager{nullptr};
  static inline std::atomic<ITimerManager*> _timerManager{nullptr};
  static inline std::atomic<IDataManager*> _dataManager{nullptr};
  static inline std::atomic<IPlayerManager*> _playerManager{nullptr};
  static inline std::atomic<ISoundManager*> _soundManager{nullptr};
  static inline std::atomic<ITradeWheelManager*> _tradeWheelManager{nullptr};
  static inline std::atomic<IUIManager*> _uiManager{nullptr};
  static inline std::atomic<IStateManager*> _stateManager{nullptr};
  static inline std::atomic<ITradeWheelManager*> _gameManager{nullptr};
  static inline std::atomic<IStockMarketManager*> _stockMarketManager{nullptr};
  static inline std::atomic<IRealTimeStockManager*> _realTimeStockManager{nullptr};
  static inline std::atomic<INetworkManager*> _networkManager{nullptr};
  static inline std::atomic<IAnalyticManager*> _analyticManager{nullptr};
  static inline std::atomic<ICooldownManager*> _cooldownManager{nullptr};
  static inline std::atomic<IFacebookManager*> _facebookManager{nullptr};
  static inline std::atomic<ISocialManager*> _socialManager{nullptr};
  static inline std::atomic<IADManager*> _adsManager{nullptr};
  static inline std::atomic<INotificationManager*> _notificationManager{nullptr};
};

}  // namespace tolvex
