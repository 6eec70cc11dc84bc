#pragma once

#include <memory>
#include <utility>

#include "core/CloseOnFade.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "trading/TradeMarket.h"

namespace tolvex {

// The sell slider of a trade: from no share up to the shares held, and what they return at the current price,
// recomputed as the price moves. The count and the return wait in the market's selling choice for the step.
class TradeSellPopUp : public CloseOnFade, public UIElement {
 public:
  explicit TradeSellPopUp(std::unique_ptr<TradeMarket> market) : _market(std::move(market)) {}

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override;

  void OnSliderValueChange(float value);

 private:
  void OnChangeStocks();
  void OnClickButtonClose();
  void OnClickButtonSell();

  std::unique_ptr<TradeMarket> _market;
  engine::Ref<engine::Text> _textSharesOwned;
  engine::Ref<engine::Text> _textSharesSelling;
  engine::Ref<engine::Text> _textInvested;
  engine::Ref<engine::Text> _textReturn;
  engine::Ref<engine::Text> _textToSell;
  engine::Ref<engine::Image> _imageCompanyLogo;
  engine::Ref<engine::Slider> _sellSlider;
  Subscriptions _subs;
};

}  // namespace tolvex
