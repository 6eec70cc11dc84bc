#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/CloseOnFade.h"
#include "core/UIElement.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "trading/TradeMarket.h"

namespace tolvex {

// The result of a trade: what was bought or sold and the money made or lost. Closing it closes the whole chain of
// trade popups and flies bank notes between the money counter and the tile.
class TradeResultPopUp : public CloseOnFade, public UIElement {
 public:
  explicit TradeResultPopUp(std::unique_ptr<TradeMarket> market) : _market(std::move(market)) {}

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override {}

  // Fills the result of `count` shares traded at `price`, the holding having been booked at `avg` before.
  void YouBuySold(uint64_t count, float price, float avg);
  // The tile at the trade's price against the old booked price.
  void ShowConfirm(float price, float avg);
  // The amount of the trade the bank notes stand for.
  uint64_t Value() const { return _value; }

 private:
  void OnClickButtonClose();

  std::unique_ptr<TradeMarket> _market;
  std::unique_ptr<TradeTile> _stockPanel;
  engine::Ref<engine::Text> _textTotal;
  engine::Ref<engine::Text> _textTotalScore;
  engine::Ref<engine::Text> _textBuySharesScore;
  uint64_t _value = 0;
};

}  // namespace tolvex
