#pragma once

#include "core/IServiceLocator.h"

namespace tolvex {

class GameClient;
class IADManager;
class IAnalyticManager;
class ICooldownManager;
class IDataManager;
class IDebugManager;
class IFacebookManager;
class INetworkManager;
class INotificationManager;
class IPlayerManager;
class IRealTimeStockManager;
class ISocialManager;
class ISoundManager;
class IStateManager;
class IStockMarketManager;
class ITimerManager;
class ITradeWheelManager;
class IUIManager;
class ServiceLocatorBase;

// How the game reaches its services: one accessor per service interface. The first use of any of
// them creates the service locator and every service; each accessor then keeps its service, so a
// later use is one read.
class MM {
 public:
  MM() = delete;

  static IDebugManager& DebugManager();
  static ITimerManager& TimerManager();
  static IDataManager& DataManager();
  static IPlayerManager& PlayerManager();
  static ISoundManager& SoundManager();
  static ITradeWheelManager& TradeWheelManager();
  static IUIManager& UIManager();
  static IStateManager& StateManager();
  // The trade wheel service under its older name (the same cache).
  static ITradeWheelManager& GameManager();
  static IStockMarketManager& StockMarketManager();
  static IRealTimeStockManager& RealTimeStockManager();
  static INetworkManager& NetworkManager();
  static IAnalyticManager& AnalyticManager();
  static ICooldownManager& CooldownManager();
  static IFacebookManager& FacebookManager();
  static ISocialManager& SocialManager();
  static IADManager& AdManager();
  static INotificationManager& NotificationManager();

  static ServiceLocatorBase& GetInstance();
  template <class T>
  static T& GetService() {
    return *static_cast<T*>(serviceOf(ServiceId::Of<T>()));
  }

 private:
  friend class GameClient;

  // The service registered under `id` in the one locator (created on first use).
  static void* serviceOf(ServiceId id);
  // Empties every cache; the locator does this when it is dropped.
  static void ForgetServices();
};

}  // namespace tolvex
