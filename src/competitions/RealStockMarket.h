#pragma once

#include <cstdint>
#include <memory>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "trading/TradeMarket.h"

namespace tolvex {

// The real listed stocks of the competition: the server's quotes, the player's real-stock holdings, and the net
// worth plus the vanity items as buying power. A trade is one change action, applied on the server's echo; nothing
// changes on the device before it.
class RealStockMarket : public TradeMarket {
 public:
  static inline TradeChoice buying;
  static inline TradeChoice selling;

  TradeQuote Quote() const override;
  // Only while the exchange is open.
  bool CanTrade() const override;
  engine::Event<>& ChangeStocks() override;
  bool IsForBuy() const override;
  void IsForBuy(bool value) override;
  TradeChoice& Buying() override { return buying; }
  TradeChoice& Selling() override { return selling; }
  bool WholeAmounts() const override { return false; }
  float BuyingPower() const override;
  std::unique_ptr<TradeTile> MakeTile(engine::GameObject& panelStock, bool isOnlyChance) const override;
  void ShowLogo(engine::Image& logo) const override;
  float ChangePercent(const TradeQuote& quote) const override;
  bool GreysHaltedChooser() const override { return false; }
  bool WarnsAtStep(uint64_t) const override { return false; }
  // At the slider's maximum, for a player who holds no real shares at all.
  bool WarnsAtBuy(bool atMaximum) const override;
  const char* ClosingAction() const override { return "ChangeRTStocks"; }
  TradeDone Trade(bool isBuy, PendingTrades& pending) override;
  void FlyMoney(bool isBuy, uint64_t value) override;
};

}  // namespace tolvex
