#pragma once

#include <memory>

#include "core/CloseOnFade.h"
#include "core/ITimerManager.h"
#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "trading/StockPanel.h"

namespace tolvex {

// The story of a broken news item: the story in green for good news or red for bad, an arrow up or down in the
// same colour, and the item's age, counted on while the popup is shown.
class NewsPopUp : public CloseOnFade, public UIElement {
 public:
  void Init() override;
  void Update() override {}
  // Shows the market's cached item.
  void Show() override;
  void Hide() override;
  void Dispose() override;

 private:
  void OnClickClose();
  void TimerAgo(const TimerParameters& param);

  engine::Ref<engine::Text> _textTimer;
  engine::Ref<engine::Text> _textInfo;
  engine::Ref<engine::Image> _imageArrow;
  std::unique_ptr<StockPanel> _stockPanel;
};

}  // namespace tolvex
