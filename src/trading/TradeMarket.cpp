/*
 * Performs trades on the player's simulated stocks and tracks those whose echo is still awaited.
 * AmountAt turns a slider value into whole shares and money. Trade checks the cost and the vials
 * against the player's record less what PendingTrades still counts, edits the stock in the record,
 * then sends the vial, cash and stock actions in that order. The echo of the stock action settles
 * the oldest pending trade. The stock is named by a number in the stock market manager, which
 * Chosen looks up again on each call.
 */
#include "trading/TradeMarket.h"

#include <memory>
#include <utility>

#include "content/MoneySpawner.h"
#include "content/SpriteContainer.h"
#include "core/IAnalyticManager.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/ITopBarView.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/Main.h"
#include "core/NextItemOffer.h"
#include "core/UIElement.h"
#include "net/PaidAction.h"
#include "player/ActionParam.h"
#include "player/IStockMarketManager.h"
#include "player/Player.h"
#include "trading/PersonalTradePage.h"
#include "trading/StockPanel.h"
#include "trading/StockTexts.h"
#include "wheel/NiceInvestingPopUp.h"
#include "wheel/TradeWheelPage.h"

namespace tolvex {

namespace {

// The first float past the unsigned 64-bit range. The largest count itself rounds up to this value
// as a float, so limits are tested with "less than" against it; converting a float outside the
// range is undefined.
constexpr float TwoTo64 = 18446744073709551616.0f;

// Adapts a StockPanel to the TradeTile interface and owns it by value, so the panel lives as long
// as the tile.
class SimulatedTile : public TradeTile {
 public:
  explicit SimulatedTile(engine::GameObject& panel) : _panel(panel) {}
  void ShowBuySell() override { _panel.ShowBuySell(); }
  void ShowConfirm(float price, float avg) override { _panel.ShowConfirm(price, avg); }
  void Dispose() override { _panel.Dispose(); }

 private:
  StockPanel _panel;
};

// The events go out when the counter lands exactly on 1 or 10, so later purchases do not repeat
// them.
void countPurchase() {
  IDataManager& data = MM::DataManager();
  int32_t& counter = data.StorageData().buyStocksCounter;
  // Kept well below the largest count, so that it never wraps.
  counter = counter + 1 == INT32_MAX ? 2147482647 : counter + 1;
  data.NeedSaving(true);
  if (counter == 1)
    MM::AnalyticManager().SendEvent(Enumerators::AnalyticEvents::buy_first_stock);
  else if (counter == 10)
    MM::AnalyticManager().SendEvent(Enumerators::AnalyticEvents::buy_ten_stocks);
}

}  // namespace

std::optional<TradeAmount> AmountAt(float sliderValue, float price) {
  // Written as a negated comparison so that NaN, which fails every ordering test, is refused too.
  if (!(sliderValue < TwoTo64)) return std::nullopt;
  // Cut to whole shares before pricing: 3.7 at a price of 2.50 counts as 3 shares, with an exact
  // amount of 7.5 and a value of 7. Negative values count as no shares.
  const uint64_t shares = sliderValue > 0 ? static_cast<uint64_t>(sliderValue) : 0;
  const float amount = price * static_cast<float>(shares);
  // 2^64 itself is no count either, so it is refused with what passes it.
  if (!(amount < TwoTo64)) return std::nullopt;
  return TradeAmount{shares, amount > 0 ? static_cast<uint64_t>(amount) : 0, amount};
}

uint64_t WholeAmount(float amount) {
  // NaN ends here as 0, so the conversion below only sees positive numbers within range.
  if (!(amount > 0)) return 0;
  if (!(amount < TwoTo64)) return UINT64_MAX;
  return static_cast<uint64_t>(amount);
}

void PendingTrades::Follow(std::string closingAction) {
  _closingAction = std::move(closingAction);
  IPlayerManager& players = MM::PlayerManager();
  _subs.Add(players.SyncPlayerDataEvent(), ChangedMethod(this, &PendingTrades::OnApplied));
  _subs.Add(players.SetPlayerEvent(), SetPlayerHandler(this, &PendingTrades::OnNewPlayer));
}

void PendingTrades::OnNewPlayer(const std::shared_ptr<Player>&) {
  // A record the server built before it applied a trade still lacks it: only the trades the link has let go of
  // are in the record, or were refused.
  std::erase_if(_trades, [](const PendingTrade& trade) {
    return !PaidAction::LinkHolds([&](const SyncData& action) {
      return action == trade.closing;
    });
  });
}

// Drops the subscriptions only; trades still on the list go on counting in the totals.
void PendingTrades::Forget() { _subs.Clear(); }

void PendingTrades::Send(PendingTrade trade, const std::vector<SyncData>& before) {
  // Copied out before the trade is moved. A reference into the list would not do either, since an
  // offline send can settle and remove the trade while it is still running.
  const SyncData closing = trade.closing;
  _trades.push_back(std::move(trade));
  IPlayerManager& players = MM::PlayerManager();
  for (const SyncData& action : before) players.ChangePlayerData(action);
  players.ChangePlayerData(closing);
}

void PendingTrades::OnApplied(const std::string& action) {
  // Echoes come in sending order, so the oldest trade is the one settled. The list may already be
  // empty, for instance after a new record cleared it, and popping an empty deque is undefined.
  if (action == _closingAction && !_trades.empty()) _trades.pop_front();
}

uint64_t PendingTrades::Cash() const {
  uint64_t total = 0;
  for (const PendingTrade& trade : _trades) total = Player::CheckOnMinMax(total, true, trade.cash);
  return total;
}

float PendingTrades::BuyingPower() const {
  float total = 0.0f;
  for (const PendingTrade& trade : _trades) total += trade.buyingPower;
  return total;
}

uint32_t PendingTrades::Vials() const {
  uint32_t total = 0;
  for (const PendingTrade& trade : _trades) total += trade.vials;
  return total;
}

uint64_t PendingTrades::SharesSold(int32_t stock) const {
  uint64_t total = 0;
  for (const PendingTrade& trade : _trades)
    if (trade.stock == stock) total = Player::CheckOnMinMax(total, true, trade.sharesSold);
  return total;
}

// Only checks and gives feedback; the vials themselves are spent by the action that Trade sends.
// With 2 spendable the refill popup opens, with 3 the trade goes on.
bool TradeMarket::TakeVials(uint32_t spendable) {
  if (spendable < VialsPerTrade) {
    MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_VIAL_REFILL);
    return false;
  }
  MM::SoundManager().PlaySound(Enumerators::SFXCode::Vial_Refill);
  return true;
}

void TradeMarket::FlyBetween(engine::GameObject* counter, engine::GameObject* tile, bool isBuy, uint64_t value) {
  if (counter == nullptr || tile == nullptr) return;
  // Bought shares are paid from the counter; sold ones pay into it.
  if (isBuy)
    MoneySpawner::SpawnMoney(*counter, *tile, value, 0.15f, 15.0f, true);
  else
    MoneySpawner::SpawnMoney(*tile, *counter, value, 0.15f, 15.0f, true);
}

// The result points into the player's own list of stocks, so use it at once: it is good only while
// that record lives and its list is not resized.
Stock* SimulatedMarket::Chosen() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  const int32_t num = MM::StockMarketManager().CachBuySellStockNum();
  if (!player || num < 0 || static_cast<std::size_t>(num) >= player->stocks.size()) return nullptr;
  return &player->stocks[static_cast<std::size_t>(num)];
}

TradeQuote SimulatedMarket::Quote() const {
  const Stock* stock = Chosen();
  // An empty quote has no price and no shares, so the popups show an even colour and the buy
  // slider's maximum is 0.
  if (stock == nullptr) return {};
  // The carried change stays 0 because ChangePercent works it out from the price and the average.
  return {stock->sharesPrice, stock->sharesCount, stock->sharesAVG, 0.0f};
}

bool SimulatedMarket::CanTrade() const {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  return player && player->isCanTrade;
}

engine::Event<>& SimulatedMarket::ChangeStocks() { return MM::StockMarketManager().ChangeStocks(); }

bool SimulatedMarket::IsForBuy() const { return MM::StockMarketManager().IsForBuy(); }

void SimulatedMarket::IsForBuy(bool value) { MM::StockMarketManager().IsForBuy(value); }

std::unique_ptr<TradeTile> SimulatedMarket::MakeTile(engine::GameObject& panelStock, bool) const {
  return std::make_unique<SimulatedTile>(panelStock);
}

void SimulatedMarket::ShowLogo(engine::Image& logo) const {
  if (Main::Instance() == nullptr) return;
  const int32_t num = MM::StockMarketManager().CachBuySellStockNum();
  logo.SetSprite(StockPanel::LogoOf(num));
  logo.transform().localScale = SpriteContainer::GetLogoSize(static_cast<Enumerators::CompanyName>(num));
}

float SimulatedMarket::ChangePercent(const TradeQuote& quote) const {
  return quote.held != 0 ? StockTexts::ChangePercent(quote.price, quote.average) : 0.0f;
}

// With 100 in cash, a cost of 81 leaves 19 and asks; a cost of 80 leaves exactly 20 and does not.
bool SimulatedMarket::WarnsInvestAll(uint64_t cash, uint64_t cost) {
  // A cost above the cash is no investing of everything (the trade itself refuses it), so no wrapped difference.
  return cost <= cash && cash - cost < InvestAllMargin;
}

// The player's stored choice to skip the question wins over the margin.
bool SimulatedMarket::WarnsAtStep(uint64_t cost) const {
  return !MM::DataManager().StorageData().isSkipInvestAllPersonalTrade && WarnsInvestAll(Cash(), cost);
}

uint64_t SimulatedMarket::Cash() const {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  return player ? player->tolvexCash : 0;
}

// Each refusal returns before the stock is edited or an action is sent, so a refused trade leaves
// nothing to undo.
TradeDone SimulatedMarket::Trade(bool isBuy, PendingTrades& pending) {
  Stock* chosen = Chosen();
  // Held for the whole trade, because the stock reference below points into this record.
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (chosen == nullptr || !player) return {};
  Stock& stock = *chosen;
  // Taken before the edits: the result reports the price and the average as they were before the
  // trade.
  const TradeDone before{TradeDone::Outcome::Done, 0, stock.sharesPrice, stock.sharesAVG};
  // The record does not yet show vials spent by pending trades: 5 in the record with one trade
  // pending leave 2, too few for another.
  const uint32_t vials = Player::CheckOnMinMax(player->vials, false, pending.Vials());
  TradeDone done = before;
  uint64_t amount = 0;
  if (isBuy) {
    done.count = buying.sharesCount;
    // Charged at the price the holding's average is booked at, so that the two agree even when the price moved
    // since the slider was set.
    const std::optional<TradeAmount> cost = AmountAt(static_cast<float>(done.count), before.price);
    if (!cost || done.count == 0) return {};
    amount = cost->value;
    // Cash is checked before the vials, so a purchase that cannot be paid neither opens the refill
    // popup nor plays the vial sound.
    if (Player::CheckOnMinMax(Cash(), false, pending.Cash()) < amount) return {TradeDone::Outcome::ShortOfCash};
    if (!TakeVials(vials)) return {};
    countPurchase();
    const uint64_t held = stock.sharesCount;
    const uint64_t total = Player::CheckOnMinMax(held, true, done.count);
    // Average weighted by shares: 10 held at 5 plus 5 bought at 8 give (40 + 50) / 15 = 6. It
    // needs the count from before the purchase, and the total is not zero because an empty
    // purchase was refused above.
    stock.sharesAVG = (1.0f / static_cast<float>(total)) *
                      (before.price * static_cast<float>(done.count) + before.average * static_cast<float>(held));
    stock.sharesCount = total;
  } else {
    if (!TakeVials(vials)) return {};
    // The holding may have shrunk since the slider was set: what is held is sold, at the price of the moment.
    done.count = selling.sharesCount < stock.sharesCount ? selling.sharesCount : stock.sharesCount;
    const TradeAmount proceeds = AmountAt(static_cast<float>(done.count), before.price).value_or(TradeAmount{});
    amount = proceeds.value;
    // The choice is rewritten with what is really sold, which differs from the slider's when the
    // holding or the price has changed.
    selling.Set(proceeds, true);
    stock.sharesCount -= done.count;
    if (stock.sharesCount == 0) stock.sharesAVG = 0.0f;
  }
  const int32_t num = MM::StockMarketManager().CachBuySellStockNum();
  // Copied after the edits, so the closing action carries the new count and average.
  const Stock edited = stock;
  // Only a purchase reserves cash. The shares sold are given as 0 because the holding in the
  // record has already been reduced above, unlike the cash and the vials.
  pending.Send({isBuy ? amount : 0, 0.0f, VialsPerTrade, num, 0, {ClosingAction(), ActionParam::Texts({edited, num})}},
               {{"ChangeVials", ActionParam::Texts({VialsPerTrade, false})},
                {"ChangeTolvexCash", ActionParam::Texts({amount, !isBuy})}});
  return done;
}

void SimulatedMarket::AfterTrade() {
  // Halted while the step was open: the market would not refresh the tiles on its own.
  if (!CanTrade()) MM::StockMarketManager().InvokeChangeStocks();
}

void SimulatedMarket::ResultShown() {
  // A trade changes the Tolvex cash: the pages check the next vanity item again.
  NiceInvestingPopUp::isShow = true;
  homeNextItemWasShown = false;
  PersonalTradePage::isNextItemWasShown = false;
  TradeWheelPage::isNextItemWasShown = false;
}

void SimulatedMarket::FlyMoney(bool isBuy, uint64_t value) {
  // Keeps the popup alive while the raw top bar pointer into it is used.
  const std::shared_ptr<UIElement> element = MM::UIManager().GetElement(Enumerators::UIElementEnum::POPUP_MAIN);
  auto* topBar = dynamic_cast<ITopBarView*>(element.get());
  if (topBar == nullptr) return;
  const StockPanel* tile = MM::StockMarketManager().CachStockPanel();
  // Without a tile no notes fly, but the top bar's GetCash is still called.
  FlyBetween(topBar->CashText(), tile != nullptr ? tile->tileObject.Get() : nullptr, isBuy, value);
  topBar->GetCash();
}

}  // namespace tolvex
