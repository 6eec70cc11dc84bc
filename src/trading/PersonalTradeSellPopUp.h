#pragma once

#include <cstdint>

#include "core/CloseOnFade.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "trading/TradeMarket.h"

namespace tolvex {

// The sell slider of a personal trade: from no share up to the shares held, and what they return at the current
// price, recomputed as the price moves. The count and the return wait in the statics for the step.
class PersonalTradeSellPopUp : public CloseOnFade, public UIElement {
 public:
  static inline uint64_t sharesCount = 0;
  static inline uint64_t sellValue = 0;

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

  SimulatedMarket _market;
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
