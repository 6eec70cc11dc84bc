#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "core/Subscriptions.h"
#include "core/SyncData.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "player/Player.h"
#include "player/Stock.h"

namespace tolvex {

// What a trade popup reads of the stock being traded: its price now, the shares held, the price they are booked at
// (the average, or the purchase price of a real stock) and the change in per cent the quote carries.
struct TradeQuote {
  float price = 0.0f;
  uint64_t held = 0;
  float average = 0.0f;
  float chance = 0.0f;
};

// The shares a slider value stands for and what they cost or return at `price`, the amount cut toward zero; none
// when the value or the amount would not fit an unsigned 64-bit count.
struct TradeAmount {
  uint64_t shares = 0;
  uint64_t value = 0;
  float exact = 0.0f;
};
std::optional<TradeAmount> AmountAt(float sliderValue, float price);
// The whole part of a non-negative amount; 0 for what is not, the largest count for what passes it.
uint64_t WholeAmount(float amount);

// What a slider popup hands to the step: the shares chosen and what they cost or return. A market that deals in
// whole amounts keeps `amount` at the whole part, so that what the step shows is what is charged.
struct TradeChoice {
  uint64_t sharesCount = 0;
  float amount = 0.0f;
  uint64_t whole = 0;

  void Set(const TradeAmount& value, bool wholeAmounts) {
    sharesCount = value.shares;
    whole = value.value;
    amount = wholeAmounts ? static_cast<float>(value.value) : value.exact;
  }
  void Clear() { *this = {}; }
};

// The stock tile a trade popup shows the chosen stock on.
class TradeTile {
 public:
  virtual ~TradeTile() = default;
  virtual void ShowBuySell() = 0;
  // The tile after a trade at `price`, against the price the holding was booked at before it.
  virtual void ShowConfirm(float price, float avg) = 0;
  virtual void Dispose() = 0;
};

// One trade sent to the server whose echo has not come back: until it does, the player's record still shows the
// money, the vials and the shares it spends.
struct PendingTrade {
  uint64_t cash = 0;
  float buyingPower = 0.0f;
  uint32_t vials = 0;
  int32_t stock = -1;
  uint64_t sharesSold = 0;
  // The trade's last action, as sent: while the link holds it, the trade is on its way.
  SyncData closing;
};

// The trades of one market still waiting for their echo, so that a check against the record cannot let repeated
// taps spend the same money, vials or shares twice. Each trade is settled by the echo of its own last action, which
// only trades send: the echoes of other features' cash or vial changes settle nothing. The server echoes actions in
// the order they were sent, so by then the trade's earlier actions are in the record too.
class PendingTrades {
 public:
  PendingTrades() = default;
  PendingTrades(const PendingTrades&) = delete;
  PendingTrades& operator=(const PendingTrades&) = delete;

  // Follows the player's applied actions for `closingAction`; a new record settles the trades the link has let go of.
  void Follow(std::string closingAction);
  void Forget();
  // Marked before sending: offline the trade is applied inside the send and settles at once. `trade.closing` is
  // sent last, after `before`.
  void Send(PendingTrade trade, const std::vector<SyncData>& before);
  uint64_t Cash() const;
  float BuyingPower() const;
  uint32_t Vials() const;
  uint64_t SharesSold(int32_t stock) const;

 private:
  void OnApplied(const std::string& action);
  void OnNewPlayer(const std::shared_ptr<Player>& player);

  std::string _closingAction;
  std::deque<PendingTrade> _trades;
  Subscriptions _subs;
};

// The outcome of a tap on the step's trade button.
struct TradeDone {
  enum class Outcome { Done, ShortOfCash, Refused };
  Outcome outcome = Outcome::Refused;
  // What was traded: the count, the price and the booked price of the holding before the trade.
  uint64_t count = 0;
  float price = 0.0f;
  float average = 0.0f;
};

// The market one chain of trade popups works on. The chain's popups decide the direction, the count and the amount;
// the market answers what the stock is worth and what the player may spend, and performs the trade.
class TradeMarket {
 public:
  static constexpr uint32_t VialsPerTrade = 3;

  virtual ~TradeMarket() = default;
  virtual TradeQuote Quote() const = 0;
  // Whether a trade may start now.
  virtual bool CanTrade() const = 0;
  virtual engine::Event<>& ChangeStocks() = 0;
  virtual bool IsForBuy() const = 0;
  virtual void IsForBuy(bool value) = 0;
  // The count and the amount chosen in the buy and in the sell slider.
  virtual TradeChoice& Buying() = 0;
  virtual TradeChoice& Selling() = 0;
  virtual bool WholeAmounts() const = 0;
  // What the buy slider's maximum is measured against.
  virtual float BuyingPower() const = 0;
  virtual std::unique_ptr<TradeTile> MakeTile(engine::GameObject& panelStock, bool isOnlyChance) const = 0;
  // The company logo of the stock, at its scale.
  virtual void ShowLogo(engine::Image& logo) const = 0;
  // The change the buy slider shows, in per cent without sign.
  virtual float ChangePercent(const TradeQuote& quote) const = 0;
  // Whether the chooser's buttons turn grey while trading is halted (else Sell follows the holding).
  virtual bool GreysHaltedChooser() const = 0;
  // Whether the step asks if a purchase of `cost` is meant to invest everything.
  virtual bool WarnsAtStep(uint64_t cost) const = 0;
  // Whether the buy slider's Buy asks it first, with the slider at its maximum or not.
  virtual bool WarnsAtBuy(bool atMaximum) const = 0;
  // The last action of a trade, whose echo settles it.
  virtual const char* ClosingAction() const = 0;
  virtual TradeDone Trade(bool isBuy, PendingTrades& pending) = 0;
  // After a trade was shown in the result popup.
  virtual void AfterTrade() {}
  // When the result fills: what a trade changes for the other pages.
  virtual void ResultShown() {}
  // Closing the result: bank notes fly between the money counter and the tile.
  virtual void FlyMoney(bool isBuy, uint64_t value) = 0;

 protected:
  // Three vials for the trade, net of those still awaited; the refill popup when they are not there.
  static bool TakeVials(uint32_t spendable);
  static void FlyBetween(engine::GameObject* counter, engine::GameObject* tile, bool isBuy, uint64_t value);
};

// The player's simulated stocks of the personal-trade page.
class SimulatedMarket : public TradeMarket {
 public:
  // A purchase leaving less Tolvex cash than this asks whether the player means to invest everything.
  static constexpr uint64_t InvestAllMargin = 20;
  static inline TradeChoice buying;
  static inline TradeChoice selling;

  TradeQuote Quote() const override;
  bool CanTrade() const override;
  engine::Event<>& ChangeStocks() override;
  bool IsForBuy() const override;
  void IsForBuy(bool value) override;
  TradeChoice& Buying() override { return buying; }
  TradeChoice& Selling() override { return selling; }
  bool WholeAmounts() const override { return true; }
  float BuyingPower() const override { return static_cast<float>(Cash()); }
  std::unique_ptr<TradeTile> MakeTile(engine::GameObject& panelStock, bool isOnlyChance) const override;
  void ShowLogo(engine::Image& logo) const override;
  float ChangePercent(const TradeQuote& quote) const override;
  bool GreysHaltedChooser() const override { return true; }
  bool WarnsAtStep(uint64_t cost) const override;
  bool WarnsAtBuy(bool) const override { return false; }
  const char* ClosingAction() const override { return "ChangeStock"; }
  TradeDone Trade(bool isBuy, PendingTrades& pending) override;
  void AfterTrade() override;
  void ResultShown() override;
  void FlyMoney(bool isBuy, uint64_t value) override;

  // Whether a purchase of `cost` with `cash` should ask if the player means to invest everything: it leaves less
  // than the margin, and it is affordable at all.
  static bool WarnsInvestAll(uint64_t cash, uint64_t cost);
  uint64_t Cash() const;
  // The stock being traded in the player's record; none without a record or for a number outside it.
  static Stock* Chosen();
};

}  // namespace tolvex
