#include "core/GameClient.h"

#include "core/CooldownManager.h"
#include "core/DebugManager.h"
#include "core/MM.h"
#include "core/SoundManager.h"
#include "core/StateManager.h"
#include "core/TimerManager.h"
#include "core/UIManager.h"
#include "net/ADManager.h"
#include "net/AnalyticManager.h"
#include "net/FacebookManager.h"
#include "net/NetworkManager.h"
#include "net/NotificationManager.h"
#include "net/SocialManager.h"
#include "player/DataManager.h"
#include "player/PlayerManager.h"
#include "trading/RealTimeStockManager.h"
#include "trading/StockMarketManager.h"
#include "wheel/TradeWheelManager.h"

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

GameClient::GameClient() {
  AddService<ITimerManager>(std::make_shared<TimerManager>());
  AddService<IDebugManager>(std::make_shared<DebugManager>());
  AddService<ISocialManager>(std::make_shared<SocialManager>());
  AddService<IDataManager>(std::make_shared<DataManager>());
  AddService<IStockMarketManager>(std::make_shared<StockMarketManager>());
  AddService<IRealTimeStockManager>(std::make_shared<RealTimeStockManager>());
  AddService<IPlayerManager>(std::make_shared<PlayerManager>());
  AddService<ICooldownManager>(std::make_shared<CooldownManager>());
  AddService<INetworkManager>(std::make_shared<NetworkManager>());
  AddService<ISoundManager>(std::make_shared<SoundManager>());
  AddService<IUIManager>(std::make_shared<UIManager>());
  AddService<IStateManager>(std::make_shared<StateManager>());
  AddService<ITradeWheelManager>(std::make_shared<TradeWheelManager>());
  AddService<IFacebookManager>(std::make_shared<FacebookManager>());
  AddService<INotificationManager>(std::make_shared<NotificationManager>());
  AddService<IAnalyticManager>(std::make_shared<AnalyticManager>());
  AddService<IADManager>(std::make_shared<ADManager>());
}

void GameClient::Quit() {
  Get<INetworkManager>().StopClient();
  Get<IDebugManager>().Log("Client Quit");
}

}  // namespace tolvex
