/*
 * Creates the game's services and hands each one over under its interface type. The concrete
 * classes are named only where they are constructed, so replacing an implementation means changing
 * its include and its line here. Everything happens in the constructor, one statement after
 * another.
 */
#include "core/GameClient.h"

#include "core/ICooldownManager.h"
#include "core/IDataManager.h"
#include "core/IDebugManager.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/DebugManager.h"
#include "core/SoundManager.h"
#include "core/StateManager.h"
#include "core/TimerManager.h"
#include "core/UIManager.h"
#include "game/GameRegistration.h"
#include "net/ADManager.h"
#include "net/AnalyticManager.h"
#include "net/FacebookManager.h"
#include "net/NetworkManager.h"
#include "net/NotificationManager.h"
#include "net/SocialManager.h"
#include "player/CooldownManager.h"
#include "player/DataManager.h"
#include "player/PlayerManager.h"
#include "trading/RealTimeStockManager.h"
#include "trading/StockMarketManager.h"
#include "wheel/TradeWheelManager.h"

namespace tolvex {

// The composition of the game: the seventeen services in their fixed order. The UI sets the
// services build need every part's page and popup classes, so they are registered here too.
GameClient::GameClient() {
  // Has to come before the first service is constructed. GameHost makes the same registration
  // earlier, and repeating it changes nothing, so a client created without a host is registered
  // too.
  RegisterGame();
  // Each service is constructed and added before the next statement begins, so the order of the
  // lines is the order of construction. When PlayerManager is constructed, for example,
  // DataManager and both stock managers have been added, but NetworkManager does not exist yet.
  // Moving a line changes what a constructor can count on, and an exception from one means the
  // services below it are never made.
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

}  // namespace tolvex
