#pragma once

#include <memory>

#include "core/CloseOnFade.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "trading/StockPanel.h"
#include "trading/TradeMarket.h"

namespace tolvex {

// The first popup of a personal trade: the chosen stock, its average price and open gain or loss, and the way to
// the buy or the sell slider. Both ways are closed while trading is halted; selling needs shares.
class PersonalTradeBuySellPopUp : public CloseOnFade, public UIElement {
 public:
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

  SimulatedMarket _market;
  engine::Ref<engine::Text> _textAvgScore;
  engine::Ref<engine::Text> _textTotalScore;
  std::unique_ptr<StockPanel> _stockPanel;
  engine::Ref<engine::Button> _buttonBuy;
  engine::Ref<engine::Button> _buttonSell;
  Subscriptions _subs;
};

}  // namespace tolvex
