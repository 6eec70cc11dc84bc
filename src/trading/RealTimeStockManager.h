#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/IService.h"
#include "core/Subscriptions.h"
#include "player/IRealTimeStockManager.h"

namespace tolvex {

class Player;

// The real-stock market service. It has no loop: the quotes, title holders, offset and holidays arrive with the
// server's data, and the trading hours are worked out at start, at each installed player and whenever the offset or
// the holidays change.
class RealTimeStockManager : public IRealTimeStockManager, public IService {
 public:
  // The exchange holidays used until the server sends its list.
  static std::vector<engine::DateTime> BuiltInHolidays();

  RealTimeStockManager();

  engine::Event<>& ChangeStocks() override { return _changeStocks; }

  const std::vector<RealTimeStock>& realTimeStocks() const override { return _realTimeStocks; }
  void realTimeStocks(std::vector<RealTimeStock> value) override { _realTimeStocks = std::move(value); }
  const std::vector<IFCTitleHolders>& titleHolders() const override { return _titleHolders; }
  void titleHolders(std::vector<IFCTitleHolders> value) override { _titleHolders = std::move(value); }
  void Uts(engine::TimeSpan value) override;
  void Holidays(std::vector<engine::DateTime> value) override;

  int32_t CachBuySellStockNum() const override { return _cachBuySellStockNum; }
  void CachBuySellStockNum(int32_t value) override { _cachBuySellStockNum = value; }
  IFCStockPanel* CachStockPanel() const override { return _cachStockPanel; }
  void CachStockPanel(IFCStockPanel* value) override { _cachStockPanel = value; }
  bool IsForBuy() const override { return _isForBuy; }
  void IsForBuy(bool value) override { _isForBuy = value; }

  engine::DateTime MarketOpen() const override { return _marketOpenTime; }
  engine::DateTime MarketClose() const override { return _marketCloseTime; }
  bool CheckOpenMarket() const override;
  int32_t CheckItems() const override;

  // Subscribes to the player installations and echoes, then works out the trading hours.
  void Init() override;
  void OnApplicationPause(bool) override {}

  // The trading hours as of the game clock: today's, or the next trading day's once today's have closed, moved
  // past holidays and weekends.
  void GetTradingData();

 private:
  void OnChangePlayerDataEvent(const std::shared_ptr<Player>& player);
  void OnSyncPlayerDataEvent(const std::string& action);

  Subscriptions _subscriptions;
  engine::Event<> _changeStocks;
  std::vector<RealTimeStock> _realTimeStocks;
  std::vector<IFCTitleHolders> _titleHolders;
  engine::TimeSpan _uts;
  std::vector<engine::DateTime> _holidays;
  engine::TimeSpan _marketOpen{13, 30, 0};
  engine::TimeSpan _marketClose{20, 0, 0};
  engine::DateTime _marketOpenTime;
  engine::DateTime _marketCloseTime;
  int32_t _cachBuySellStockNum = 0;
  IFCStockPanel* _cachStockPanel = nullptr;
  bool _isForBuy = false;
  // Init has run, so the game clock can be read.
  bool _started = false;
};

}  // namespace tolvex
