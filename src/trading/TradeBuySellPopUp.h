#pragma once

#include <memory>
#include <utility>

#include "core/CloseOnFade.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "trading/TradeMarket.h"

namespace tolvex {

// The first popup of a trade: the chosen stock, the price its shares are booked at and their open gain or loss, and
// the way to the buy or the sell slider. Selling needs shares; no trade starts while the market refuses trading.
class TradeBuySellPopUp : public CloseOnFade, public UIElement {
 public:
  explicit TradeBuySellPopUp(std::unique_ptr<TradeMarket> market) : _market(std::move(market)) {}

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override;

  void OnChangeStocks();

 private:
  void OnClickButtonClose();
  void OnClickButtonBuy();
  void OnClickButtonSell();

  std::unique_ptr<TradeMarket> _market;
  engine::Ref<engine::Text> _textAvgScore;
  engine::Ref<engine::Text> _textTotalScore;
  std::unique_ptr<TradeTile> _stockPanel;
  engine::Ref<engine::Button> _buttonBuy;
  engine::Ref<engine::Button> _buttonSell;
  Subscriptions _subs;
};

}  // namespace tolvex
