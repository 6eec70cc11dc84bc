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

// The buy slider of a trade: from no share up to what the player's money pays for at the current price, and what
// the shares cost. The count and the cost wait in the market's buying choice for the step that performs the trade.
class TradeBuyPopUp : public CloseOnFade, public UIElement {
 public:
  explicit TradeBuyPopUp(std::unique_ptr<TradeMarket> market) : _market(std::move(market)) {}

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override;

  void OnSliderValueChange(float value);

 private:
  void SetData(const TradeQuote& quote);
  void OnChangeStocks();
  void OnClickButtonClose();
  void OnClickButtonBuy();

  std::unique_ptr<TradeMarket> _market;
  engine::Ref<engine::Text> _textInvest;
  engine::Ref<engine::Text> _textShares;
  engine::Ref<engine::Text> _textPrice;
  engine::Ref<engine::Text> _textChange;
  engine::Ref<engine::Text> _textToBuy;
  engine::Ref<engine::Image> _imageCompanyLogo;
  engine::Ref<engine::Image> _imageArrow;
  engine::Ref<engine::Slider> _buySlider;
  // The invest-all question was asked during this showing.
  bool _isShow = false;
  Subscriptions _subs;
};

}  // namespace tolvex
