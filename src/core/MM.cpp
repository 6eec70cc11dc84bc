#include "core/MM.h"

namespace tolvex {

void MM::ForgetServices() {
  _debugManager.store(nullptr);
  _timerManager.store(nullptr);
  _dataManager.store(nullptr);
  _playerManager.store(nullptr);
  _soundManager.store(nullptr);
  _tradeWheelManager.store(nullptr);
  _uiManager.store(nullptr);
  _stateManager.store(nullptr);
  _gameManager.store(nullptr);
  _stockMarketManager.store(nullptr);
  _realTimeStockManager.store(nullptr);
  _networkManager.store(nullptr);
  _analyticManager.store(nullptr);
  _cooldownManager.store(nullptr);
  _facebookManager.store(nullptr);
  _socialManager.store(nullptr);
  _adsManager.store(nullptr);
  _notificationManager.store(nullptr);
}

}  // namespace tolvex
