#pragma once

#include <cstdint>
#include <memory>

#include "core/Enumerators.h"
#include "core/UIElement.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tolvex {

class LogoCompany;

// One of the trade wheel's three company tiles: the logo with its risk label, or its stake and return once staked;
// a tap opens the investment panel on it.
class LogoPanel {
 public:
  // Builds tile `n` (0 to 2) on `item`; `page` owns it.
  LogoPanel(engine::GameObject& item, int32_t n, const std::weak_ptr<UIElement>& page);

  void SetInfo(const LogoCompany& logoCompany, bool isInvest);
  void SetAnimState(bool active, bool getPrize, bool isInvest);
  void SetFrame(bool isActive, engine::Color color);
  void OnClickCompanyLogo();

 private:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> _panelRiskDif;
  engine::Ref<engine::GameObject> _panelInsane;
  engine::Ref<engine::GameObject> _panelInvestReturnText;
  engine::Ref<engine::Image> _imageFrame;
  engine::Ref<engine::Text> _textDif;
  engine::Ref<engine::Text> _textReturn;
  engine::Ref<engine::Text> _textInvestText;
  engine::Ref<engine::Image> _imageCompanyLogo;
  engine::Ref<engine::Button> _buttonCompanyLogo;
  engine::Ref<engine::Animator> _animatorCompanyLogo;
  int32_t n = 0;
  Enumerators::CompanyName name = Enumerators::CompanyName::AIRLINES;
};

// The offer, after an FC wheel bonus, to watch a video for 5 FC within 30 seconds.
class FreeTolvexCashDisplayParentPanel {
 public:
  static constexpr float time = 30.0f;
  static constexpr int32_t OfferedFC = 5;

  // Builds the offer on `item` (hidden), which moves beside its former parent; `page` owns it.
  FreeTolvexCashDisplayParentPanel(engine::GameObject& item, const std::weak_ptr<UIElement>& page);

  void ShowFreeFc();
  void Update();
  void OnClickButtonWatchVideo();
  bool IsShown() const;

 private:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Button> _buttonWatchVideo;
  engine::Ref<engine::Text> _textCount;
  engine::Ref<engine::Text> _textTimer;
  float timer = 0.0f;
  int32_t _shownSeconds = -1;
};

}  // namespace tolvex
