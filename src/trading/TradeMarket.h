#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include <string>

#include "core/Subscriptions.h"
#include "engine/ui/Image.h"
#include "player/Player.h"
#include "player/Stock.h"

namespace tolvex {

// What a trade popup reads of the stock being traded.
struct TradeQuote {
  float price = 0.0f;
  uint64_t held = 0;
  float average = 0.0f;
};

// The shares a slider value stands for and what they cost or return at `price`, the amount cut toward zero; none
// when the value or the amount would not fit an unsigned 64-bit count.
struct TradeAmount {
  uint64_t shares = 0;
  uint64_t value = 0;
};
std::optional<TradeAmount> AmountAt(float sliderValue, float price);
// The whole part of a non-negative amount; 0 for what is not, the largest count for what passes it.
uint64_t WholeAmount(float amount);

// The market one chain of trade popups works on. The chain's popups decide the direction, the count and the amount;
// the market answers what the stock is worth, what the player may spend and performs the trade.
class TradeMarket {
 public:
  virtual ~TradeMarket() = default;
  virtual TradeQuote Quote() const = 0;
  virtual bool CanTrade() const = 0;
  // The company logo of the stock, at its scale.
  virtual void ShowLogo(engine::Image& logo) const = 0;
};

// Trades sent to the server whose cash and vial changes have not come back yet. Until they do, the player's record
// still shows the money and the vials they spend, so a check against the record alone would let repeated taps spend
// them twice.
class PendingTrades {
 public:
  PendingTrades() = default;
  PendingTrades(const PendingTrades&) = delete;
  PendingTrades& operator=(const PendingTrades&) = delete;

  // Follows the player's applied actions; a new record settles everything.
  void Follow();
  void Forget();
  // Marked before sending: offline the change is applied inside the send.
  void Sent(uint64_t cashSpent, uint32_t vialsSpent);
  uint64_t Cash() const { return _cashTotal; }
  uint32_t Vials() const { return _vialsTotal; }

 private:
  void OnApplied(const std::string& action);
  void OnNewPlayer(const std::shared_ptr<Player>& player);

  std::deque<uint64_t> _cash;
  std::deque<uint32_t> _vials;
  uint64_t _cashTotal = 0;
  uint32_t _vialsTotal = 0;
  Subscriptions _subs;
};

// The player's simulated stocks of the personal-trade page.
class SimulatedMarket : public TradeMarket {
 public:
  static constexpr uint32_t VialsPerTrade = 3;
  // A purchase leaving less Tolvex cash than this asks whether the player means to invest everything.
  static constexpr uint64_t InvestAllMargin = 20;

  TradeQuote Quote() const override;
  bool CanTrade() const override;
  void ShowLogo(engine::Image& logo) const override;
  uint64_t Cash() const;
  // The Tolvex cash and the vials of the record net of the trades still awaited.
  uint64_t SpendableCash(const PendingTrades& pending) const;
  uint32_t SpendableVials(const PendingTrades& pending) const;
  // The stock being traded in the player's record; none without a record or for a number outside it.
  static Stock* Chosen();
};

}  // namespace tolvex
