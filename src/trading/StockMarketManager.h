#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/IService.h"
#include "core/ITimerManager.h"
#include "core/Subscriptions.h"
#include "core/SyncData.h"
#include "engine/DateTime.h"
#include "player/Player.h"
#include "trading/AwaitedEcho.h"
#include "player/IStockMarketManager.h"

namespace tolvex {

// The simulated market service. Two one-second loops on real time move the prices and break the news; the game
// clock's tick keeps the portfolio sums, the next-item flag and the trading halt. Each proposal (a new movement, a
// news break, the halt, the crown) is a change action that blocks a second one of its kind until its echo.
class StockMarketManager : public IStockMarketManager, public IService {
 public:
  // Clock seconds with the server link up but without the echo of the halt or the crown, after which the action
  // counts as lost: the halt is tested anew and the crown sent again.
  static constexpr int EchoWaitSeconds = 60;

  engine::Event<>& ChangeStocks() override { return _changeStocks; }
  engine::Event<>& ChangeNews() override { return _changeNews; }
  engine::Event<>& CanBuyNewItemEvent() override { return _canBuyNewItemEvent; }

  int32_t CachBuySellStockNum() const override { return _cachBuySellStockNum; }
  void CachBuySellStockNum(int32_t value) override { _cachBuySellStockNum = value; }
  int32_t CachNewsStockNum() const override { return _cachNewsStockNum; }
  void CachNewsStockNum(int32_t value) override { _cachNewsStockNum = value; }
  StockPanel* CachStockPanel() const override { return _cachStockPanel; }
  void CachStockPanel(StockPanel* value) override { _cachStockPanel = value; }
  const New& CachNewsData() const override { return _cachNewsData; }
  void CachNewsData(const New& value) override { _cachNewsData = value; }
  bool IsForBuy() const override { return _isForBuy; }
  void IsForBuy(bool value) override { _isForBuy = value; }

  uint64_t CurrentStocksAmount() const override { return _currentStocksAmount; }
  uint64_t StocksAVG() const override { return _stocksAVG; }
  float CurrentStockDifference() const override { return _currentStockDifference; }

  bool NeedToShowHaltedTrading() const override { return _needToShow; }
  void NeedToShowHaltedTrading(bool value) override { _needToShow = value; }
  uint64_t CatchCrown() const override { return _catchCrown; }

  void CalcStocks() override;
  void InvokeChangeStocks() override;

  // Subscribes to the player installations and echoes and to the game clock.
  void Init() override;
  void OnApplicationPause(bool) override {}

  // The halt and the news break awaiting their echoes.
  bool IsHaltedWasSend() const { return _halt.InFlight(); }
  bool IsNewsProcessing() const { return _isNewsProcessing; }

  // One price step of stocks[stockNum]; once its movement has run out, the proposal of the next one.
  void StockStep(Player& player, std::size_t stockNum);
  // Advances a stock by one step: the step's time, the turn or stop at a price limit, the price.
  static void Advance(Stock& stock);

 private:
  void OnChangePlayerDataEvent(const std::shared_ptr<Player>& player);
  void OnSyncPlayerDataEvent(const std::string& action);
  void OnServerTimeUpdate(engine::DateTime now);
  void TimerUpdateStocks(const TimerParameters& param);
  void TimerUpdateNews(const TimerParameters& param);

  // Whether the loops may run: play allowed, trading open and no halt on its way.
  bool mayTrade(const Player& player) const;
  void checkHalt(Player& player);
  void checkNextItem(const Player& player);
  void CheckAndShowHaltedTrading();
  void sendHalt(const Player& player);
  void sendCrown(const Player& player);

  Subscriptions _subscriptions;
  engine::Event<> _changeStocks;
  engine::Event<> _changeNews;
  engine::Event<> _canBuyNewItemEvent;

  int32_t _cachBuySellStockNum = 0;
  int32_t _cachNewsStockNum = 0;
  StockPanel* _cachStockPanel = nullptr;
  New _cachNewsData;
  bool _isForBuy = false;

  uint64_t _currentStocksAmount = 0;
  uint64_t _stocksAVG = 0;
  float _currentStockDifference = 0.0f;

  AwaitedEcho _halt{EchoWaitSeconds};
  AwaitedEcho _crown{EchoWaitSeconds};
  // The crown of the current halt has been asked for; cleared once trading is open again or a new record arrives.
  bool _crownCollected = false;
  bool _needToShow = false;
  uint64_t _catchCrown = 0;
  bool _isNewsProcessing = false;
  // The loops' proposals, written again into the same storage each time.
  SyncData _stepAction{"StockStep", {}};
  SyncData _newsAction{"AddNew", {}};
};

}  // namespace tolvex
