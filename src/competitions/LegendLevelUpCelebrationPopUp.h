#pragma once

#include "core/RootElement.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace tolvex {

// The celebration of a new crown: the player's name and crown count; Enter opens the legends.
class LegendLevelUpCelebrationPopUp : public RootElement {
 public:
  LegendLevelUpCelebrationPopUp();
  void Init() override;
  void Show() override;

 private:
  void OnClickButtonEnterButton();
  void OnClickButtonDone();

  engine::Ref<engine::Text> _textPlayerName, _textCrownScore;
};

}  // namespace tolvex
