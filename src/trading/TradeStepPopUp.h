#pragma once

#include <memory>
#include <utility>

#include "core/CloseOnFade.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "trading/TradeMarket.h"

namespace tolvex {

// The step of a trade that asks once more and performs it on its market: three vials, the change actions sent and
// the result shown. Trades still waiting for their echo count against the money and the vials they spend.
class TradeStepPopUp : public CloseOnFade, public UIElement {
 public:
  explicit TradeStepPopUp(std::unique_ptr<TradeMarket> market) : _market(std::move(market)) {}

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override;

  void OnClickButtonBuySell();

 private:
  void OnChangeStocks();
  void OnClickButtonClose();
  void ShowGain();

  std::unique_ptr<TradeMarket> _market;
  PendingTrades _pending;
  engine::Ref<engine::GameObject> _panelBuySell;
  engine::Ref<engine::GameObject> _panelNotEnaughCash;
  engine::Ref<engine::Text> _textBuySellShares;
  engine::Ref<engine::Text> _textTotalScore;
  engine::Ref<engine::Text> _textButtonLabel;
  engine::Ref<engine::Text> _textTotal;
  std::unique_ptr<TradeTile> _stockPanel;
  Subscriptions _subs;
};

}  // namespace tolvex
