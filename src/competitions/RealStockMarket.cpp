/*
 * Supplies the shared trade popups with the real-stock side of a trade: quote, limits, tile and
 * the trade itself. The stock number cached in the real-time stock manager links the player's
 * holding with the market's quote, and chosen() resolves both for Quote and Trade. Trade reads the
 * static buying and selling choices, which all instances share, checks them against what pending
 * trades already claim, and hands PendingTrades an action to send. Holdings and cash are left
 * untouched here.
 */
#include "competitions/RealStockMarket.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "competitions/IFCPage.h"
#include "competitions/IFCStockPanel.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "player/ActionParam.h"
#include "player/IRealTimeStockManager.h"
#include "player/Player.h"

namespace tolvex {

namespace {

// Lets the trade popups drive an IFCStockPanel through the TradeTile interface; the tile owns its
// panel.
class RealStockTile : public TradeTile {
 public:
  RealStockTile(engine::GameObject& panel, bool isOnlyChance) : _panel(panel, isOnlyChance) {}
  void ShowBuySell() override { _panel.ShowBuySell(); }
  void ShowConfirm(float price, float avg) override { _panel.ShowConfirm(price, avg); }
  void Dispose() override { _panel.Dispose(); }

 private:
  IFCStockPanel _panel;
};

// The chosen stock's holding and quote; none without a record or for a number either list lacks.
struct Chosen {
  RealTimeStock* holding = nullptr;
  const RealTimeStock* quote = nullptr;
  int32_t num = -1;
};

// One number indexes both lists, so it must be inside each of them. The pointers reach into those
// lists and hold only until either changes, so callers fetch them anew for each use.
Chosen chosen() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  IRealTimeStockManager& market = MM::RealTimeStockManager();
  const int32_t num = market.CachBuySellStockNum();
  const auto index = static_cast<std::size_t>(num);
  if (!player || num < 0 || index >= player->stocksRT.size() || index >= market.realTimeStocks().size()) return {};
  return {&player->stocksRT[index], &market.realTimeStocks()[index], num};
}

}  // namespace

TradeQuote RealStockMarket::Quote() const {
  const Chosen stock = chosen();
  if (stock.holding == nullptr) return {};
  return {stock.quote->price, stock.holding->count, stock.holding->price, stock.quote->chance};
}

bool RealStockMarket::CanTrade() const {
  return MM::PlayerManager().Player() != nullptr && MM::RealTimeStockManager().CheckOpenMarket();
}

engine::Event<>& RealStockMarket::ChangeStocks() { return MM::RealTimeStockManager().ChangeStocks(); }

bool RealStockMarket::IsForBuy() const { return MM::RealTimeStockManager().IsForBuy(); }

void RealStockMarket::IsForBuy(bool value) { MM::RealTimeStockManager().IsForBuy(value); }

float RealStockMarket::BuyingPower() const {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (!player) return 0.0f;
  return player->netWorthCash + static_cast<float>(MM::RealTimeStockManager().CheckItems());
}

std::unique_ptr<TradeTile> RealStockMarket::MakeTile(engine::GameObject& panelStock, bool isOnlyChance) const {
  return std::make_unique<RealStockTile>(panelStock, isOnlyChance);
}

void RealStockMarket::ShowLogo(engine::Image& logo) const { IFCStockPanel::SetImage(logo, true); }

// The sign is dropped: a change of -2.5 gives 2.5.
float RealStockMarket::ChangePercent(const TradeQuote& quote) const { return std::fabs(quote.chance); }

bool RealStockMarket::WarnsAtBuy(bool atMaximum) const {
  if (!atMaximum || MM::DataManager().StorageData().isSkipInvestAllPersonalTrade) return false;
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (!player) return false;
  // One holding with shares is enough to drop the warning; an empty list counts as holding none.
  for (const RealTimeStock& holding : player->stocksRT)
    if (holding.count != 0) return false;
  return true;
}

TradeDone RealStockMarket::Trade(bool isBuy, PendingTrades& pending) {
  const Chosen stock = chosen();
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  // The page's overlay covers the tiles while the exchange is closed; a chain left open past the close trades
  // nothing either.
  if (stock.holding == nullptr || !CanTrade()) return {};
  TradeDone done{TradeDone::Outcome::Done, 0, stock.quote->price, stock.holding->price};
  // A found holding implies a player, so the pointer needs no check of its own here. Vials of
  // pending trades are set off, since the player's count does not show them yet.
  const uint32_t vials = Player::CheckOnMinMax(player->vials, false, pending.Vials());
  PendingTrade sent{0, 0.0f, VialsPerTrade, stock.num, 0, {}};
  float amount = 0.0f;
  if (isBuy) {
    done.count = buying.sharesCount;
    // Charged at the quote of the moment, which is what the result shows it was bought at.
    const std::optional<TradeAmount> cost = AmountAt(static_cast<float>(done.count), done.price);
    if (!cost || done.count == 0) return {};
    amount = cost->exact;
    // Pending purchases have not reduced the cash yet. With 1000 to spend, 300 pending and a cost
    // of 800, 700 is left and the trade is refused.
    if (BuyingPower() - pending.BuyingPower() < amount) return {TradeDone::Outcome::ShortOfCash};
    if (!TakeVials(vials)) return {};
    sent.buyingPower = amount;
  } else {
    if (!TakeVials(vials)) return {};
    // What is held and not already on its way to be sold: the holding may have shrunk since the slider was set.
    const uint64_t sellable = Player::CheckOnMinMax(stock.holding->count, false, pending.SharesSold(stock.num));
    // With 10 held, 4 on their way and the slider at 8, only 6 are sold.
    done.count = selling.sharesCount < sellable ? selling.sharesCount : sellable;
    if (done.count == 0) return {};
    const TradeAmount proceeds = AmountAt(static_cast<float>(done.count), done.price).value_or(TradeAmount{});
    amount = proceeds.exact;
    selling.Set(proceeds, false);
    sent.sharesSold = done.count;
  }
  sent.closing = {ClosingAction(), ActionParam::Texts({stock.num, amount, done.count, isBuy})};
  // The trade's vials go along as their own action, and the pending record keeps the claims that
  // later trades set off.
  pending.Send(sent, {{"ChangeVials", ActionParam::Texts({VialsPerTrade, false})}});
  return done;
}

void RealStockMarket::FlyMoney(bool isBuy, uint64_t value) {
  const auto page = MM::UIManager().GetUIClass<IFCPage>(Enumerators::UIElementEnum::PAGE_I_F_C);
  if (!page) return;
  engine::Text* counter = page->textNetWorthAmount.Get();
  const IFCStockPanel* tile = MM::RealTimeStockManager().CachStockPanel();
  // Either end may be null, when its text, panel or tile object is gone.
  FlyBetween(counter != nullptr ? &counter->gameObject() : nullptr, tile != nullptr ? tile->tileObject.Get() : nullptr,
             isBuy, value);
}

}  // namespace tolvex
