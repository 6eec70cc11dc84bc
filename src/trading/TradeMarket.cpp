#include "trading/TradeMarket.h"

#include <memory>

#include "core/IPlayerManager.h"
#include "content/SpriteContainer.h"
#include "core/MM.h"
#include "core/Main.h"
#include "player/Player.h"
#include "player/IStockMarketManager.h"
#include "trading/StockPanel.h"

namespace tolvex {

namespace {
constexpr float TwoTo64 = 18446744073709551616.0f;
}  // namespace

std::optional<TradeAmount> AmountAt(float sliderValue, float price) {
  if (!(sliderValue < TwoTo64)) return std::nullopt;
  const uint64_t shares = sliderValue > 0 ? static_cast<uint64_t>(sliderValue) : 0;
  const float amount = price * static_cast<float>(shares);
  // 2^64 itself is no count either, so it is refused with what passes it.
  if (!(amount < TwoTo64)) return std::nullopt;
  return TradeAmount{shares, amount > 0 ? static_cast<uint64_t>(amount) : 0};
}

uint64_t WholeAmount(float amount) {
  if (!(amount > 0)) return 0;
  if (!(amount < TwoTo64)) return UINT64_MAX;
  return static_cast<uint64_t>(amount);
}

void PendingTrades::Follow() {
  IPlayerManager& players = MM::PlayerManager();
  _subs.Add(players.SyncPlayerDataEvent(), ChangedMethod(this, &PendingTrades::OnApplied));
  _subs.Add(players.SetPlayerEvent(), SetPlayerHandler(this, &PendingTrades::OnNewPlayer));
}

void PendingTrades::OnNewPlayer(const std::shared_ptr<Player>&) {
  _cash.clear();
  _vials.clear();
  _cashTotal = 0;
  _vialsTotal = 0;
}

void PendingTrades::Forget() { _subs.Clear(); }

void PendingTrades::Sent(uint64_t cashSpent, uint32_t vialsSpent) {
  _cash.push_back(cashSpent);
  _vials.push_back(vialsSpent);
  _cashTotal += cashSpent;
  _vialsTotal += vialsSpent;
}

void PendingTrades::OnApplied(const std::string& action) {
  // Echoes come back in the order the actions were sent.
  if (action == "ChangeTolvexCash" && !_cash.empty()) {
    _cashTotal -= _cash.front();
    _cash.pop_front();
  } else if (action == "ChangeVials" && !_vials.empty()) {
    _vialsTotal -= _vials.front();
    _vials.pop_front();
  }
}

Stock* SimulatedMarket::Chosen() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  const int32_t num = MM::StockMarketManager().CachBuySellStockNum();
  if (!player || num < 0 || static_cast<std::size_t>(num) >= player->stocks.size()) return nullptr;
  return &player->stocks[static_cast<std::size_t>(num)];
}

TradeQuote SimulatedMarket::Quote() const {
  const Stock* stock = Chosen();
  if (stock == nullptr) return {};
  return {stock->sharesPrice, stock->sharesCount, stock->sharesAVG};
}

bool SimulatedMarket::CanTrade() const {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  return player && player->isCanTrade;
}

void SimulatedMarket::ShowLogo(engine::Image& logo) const {
  if (Main::Instance() == nullptr) return;
  const int32_t num = MM::StockMarketManager().CachBuySellStockNum();
  logo.SetSprite(StockPanel::LogoOf(num));
  logo.transform().localScale = SpriteContainer::GetLogoSize(static_cast<Enumerators::CompanyName>(num));
}

uint64_t SimulatedMarket::Cash() const {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  return player ? player->tolvexCash : 0;
}

uint64_t SimulatedMarket::SpendableCash(const PendingTrades& pending) const {
  return Player::CheckOnMinMax(Cash(), false, pending.Cash());
}

uint32_t SimulatedMarket::SpendableVials(const PendingTrades& pending) const {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  return player ? Player::CheckOnMinMax(player->vials, false, pending.Vials()) : 0;
}

}  // namespace tolvex
