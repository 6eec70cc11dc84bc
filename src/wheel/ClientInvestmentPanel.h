#pragma once

#include <cstdint>
#include <memory>

#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace tolvex {

// The trade wheel's investment panel: a slider that sets the stake on one company in units of what a win pays back,
// within the account's cap. The stake is a whole amount no larger than the money there is for the company.
class ClientInvestmentPanel {
 public:
  static constexpr float ClientCap = 9.223372e18f;   // 2^63
  static constexpr float ContestCap = 1.8446744e19f;  // 2^64
  // A stake above this share of the money asks first, once per opening.
  static constexpr float InvestAllShare = 0.9f;

  // Builds the panel on `item` (hidden); `page` owns it.
  ClientInvestmentPanel(engine::GameObject& item, const std::weak_ptr<UIElement>& page);

  void ShowPanel();
  void Hide();
  // `v` is a return: what the stake pays back on a win.
  void SetInvest(float v);
  void OnSliderChanged(float value);
  void OnClickButtonBuy();
  void OnClickButtonOk();
  void OnClickButtonClose();

  bool IsShown() const;
  int64_t Invest() const { return _invest; }
  uint64_t Money() const { return _money; }

 private:
  // What the account would hold if the present stake wins.
  int64_t previewIfWon() const;
  void closeAndRedraw();

  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> _panelBuy;
  engine::Ref<engine::GameObject> _panelMax;
  engine::Ref<engine::Slider> _panelSlider;
  engine::Ref<engine::Button> _buttonClose;
  engine::Ref<engine::Button> _buttonBuy;
  engine::Ref<engine::Button> _buttonOk;
  engine::Ref<engine::Text> _textMoney;
  engine::Ref<engine::Text> _textInvest;
  engine::Ref<engine::Text> _textReturn;
  engine::Ref<engine::Text> _textPayOut;
  engine::Ref<engine::Text> _textChange;
  engine::Ref<engine::Image> _imageCompanyLogo;
  int64_t _invest = 0;
  float _winChance = 0.0f;
  uint64_t _money = 0;
  float maxValue = ClientCap;
  bool _check = false;
  bool _isChanged = false;
};

}  // namespace tolvex
