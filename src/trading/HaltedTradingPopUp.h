#pragma once

#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tolvex {

// The notice that trading has halted at the crown threshold: the player's name and the crown count before the
// collection, with a gold crown, or a grey one for the first. Collect opens the prestige chain.
class HaltedTradingPopUp : public UIElement {
 public:
  static constexpr engine::Color GoldCrown{1.0f, 0.7f, 0.2f, 1.0f};
  static constexpr engine::Color GreyCrown{0.5f, 0.5f, 0.5f, 1.0f};

  void Init() override;
  void Update() override {}
  // Clears the owed notice, then shows the name and the crown count.
  void Show() override;
  void Hide() override;
  void Dispose() override {}

 private:
  void OnClickButtonCollect();

  engine::Ref<engine::GameObject> _popup;
  engine::Ref<engine::Button> _buttonCollect;
  engine::Ref<engine::Text> _textPlayerName;
  engine::Ref<engine::Text> _textCrownScore;
  engine::Ref<engine::Image> _imagePlayerCrown;
};

}  // namespace tolvex
