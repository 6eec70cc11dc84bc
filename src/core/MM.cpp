/*
 * Gives the game's code its services through static accessors, each backed by a cached pointer. An
 * accessor with an empty cache asks the locator through GetService and serviceOf, which creates
 * the locator if there is none yet; after that it reads the pointer alone. ForgetServices empties
 * the caches again, so the next use looks the service up anew.
 */
#include "core/MM.h"

#include <atomic>

#include "core/GameClient.h"

namespace tolvex {

namespace {

// One cache per accessor. A failed lookup throws and stores nothing. Two threads that fill a
// cache at once store the same service, since the registry never changes.
template <class I>
struct Cache {
  // Each interface type gets its own pointer, as this is a static member of a template; two
  // accessors naming the same interface therefore share one.
  static inline std::atomic<I*> service{nullptr};

  static I& Get() {
    // Acquire pairs with the release store below: a thread that sees the pointer also sees
    // everything the storing thread wrote before publishing it.
    I* found = service.load(std::memory_order_acquire);
    if (found == nullptr) {
      found = &MM::GetService<I>();
      service.store(found, std::memory_order_release);
    }
    return *found;
  }
};

}  // namespace

IDebugManager& MM::DebugManager() { return Cache<IDebugManager>::Get(); }
ITimerManager& MM::TimerManager() { return Cache<ITimerManager>::Get(); }
IDataManager& MM::DataManager() { return Cache<IDataManager>::Get(); }
IPlayerManager& MM::PlayerManager() { return Cache<IPlayerManager>::Get(); }
ISoundManager& MM::SoundManager() { return Cache<ISoundManager>::Get(); }
ITradeWheelManager& MM::TradeWheelManager() { return Cache<ITradeWheelManager>::Get(); }
IUIManager& MM::UIManager() { return Cache<IUIManager>::Get(); }
IStateManager& MM::StateManager() { return Cache<IStateManager>::Get(); }
// The trade wheel service under its older name.
ITradeWheelManager& MM::GameManager() { return Cache<ITradeWheelManager>::Get(); }
IStockMarketManager& MM::StockMarketManager() { return Cache<IStockMarketManager>::Get(); }
IRealTimeStockManager& MM::RealTimeStockManager() { return Cache<IRealTimeStockManager>::Get(); }
INetworkManager& MM::NetworkManager() { return Cache<INetworkManager>::Get(); }
IAnalyticManager& MM::AnalyticManager() { return Cache<IAnalyticManager>::Get(); }
ICooldownManager& MM::CooldownManager() { return Cache<ICooldownManager>::Get(); }
IFacebookManager& MM::FacebookManager() { return Cache<IFacebookManager>::Get(); }
ISocialManager& MM::SocialManager() { return Cache<ISocialManager>::Get(); }
IADManager& MM::AdManager() { return Cache<IADManager>::Get(); }
INotificationManager& MM::NotificationManager() { return Cache<INotificationManager>::Get(); }

ServiceLocatorBase& MM::GetInstance() { return GameClient::Instance(); }

// The locator's lookup is open to the facade through the interface it befriends.
void* MM::serviceOf(ServiceId id) {
  // The result is an untyped pointer that GetService casts straight back to the interface `id` was
  // made from, so the registry has to hold it as exactly that interface type.
  const IServiceLocator& locator = GameClient::Instance();
  return locator.ServiceOf(id);
}

// Needs one line for each interface that has an accessor above. One left out would go on handing
// out the service of the dropped locator, even after a new locator exists. References that callers
// obtained earlier are not reset here, so they must not be used beyond the locator's life.
void MM::ForgetServices() {
  Cache<IDebugManager>::service.store(nullptr);
  Cache<ITimerManager>::service.store(nullptr);
  Cache<IDataManager>::service.store(nullptr);
  Cache<IPlayerManager>::service.store(nullptr);
  Cache<ISoundManager>::service.store(nullptr);
  Cache<ITradeWheelManager>::service.store(nullptr);
  Cache<IUIManager>::service.store(nullptr);
  Cache<IStateManager>::service.store(nullptr);
  Cache<IStockMarketManager>::service.store(nullptr);
  Cache<IRealTimeStockManager>::service.store(nullptr);
  Cache<INetworkManager>::service.store(nullptr);
  Cache<IAnalyticManager>::service.store(nullptr);
  Cache<ICooldownManager>::service.store(nullptr);
  Cache<IFacebookManager>::service.store(nullptr);
  Cache<ISocialManager>::service.store(nullptr);
  Cache<IADManager>::service.store(nullptr);
  Cache<INotificationManager>::service.store(nullptr);
}

}  // namespace tolvex
