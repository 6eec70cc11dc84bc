#pragma once

#include <cstdint>
#include <memory>

#include "core/CloseOnFade.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "trading/StockPanel.h"
#include "trading/TradeMarket.h"

namespace tolvex {

// The step of a personal trade that asks once more, warns before a purchase spends almost all the Tolvex cash and
// performs the trade: three vials, the holding edited at once, the change actions sent and the result shown.
class PersonalTradeNextBuySellPopUp : public CloseOnFade, public UIElement {
 public:
  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override;

  void OnClickButtonBuySell();

  // Whether a purchase of `cost` with `cash` should ask if the player means to invest everything: it leaves less
  // than the margin, and it is affordable at all.
  static bool WarnsInvestAll(uint64_t cash, uint64_t cost);

 private:
  void OnChangeStocks();
  void OnClickButtonClose();
  void ShowGain();
  // The trade in one direction; false when it was refused.
  bool Buy(const TradeQuote& before, uint64_t& count, uint64_t& amount);
  bool Sell(const TradeQuote& before, uint64_t& count, uint64_t& amount);
  bool TakeVials();

  SimulatedMarket _market;
  PendingTrades _pending;
  engine::Ref<engine::GameObject> _panelBuySell;
  engine::Ref<engine::GameObject> _panelNotEnaughCash;
  engine::Ref<engine::Text> _textBuySellShares;
  engine::Ref<engine::Text> _textTotalScore;
  engine::Ref<engine::Text> _textButtonLabel;
  engine::Ref<engine::Text> _textTotal;
  std::unique_ptr<StockPanel> _stockPanel;
  Subscriptions _subs;
};

}  // namespace tolvex
