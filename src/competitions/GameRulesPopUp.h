#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace tolvex {

// The contest rules with the balance values: starting contest cash, daily contest spins, cash added each day.
class GameRulesPopUp : public CloseOnFade, public RootElement {
 public:
  GameRulesPopUp();
  void Init() override;
  void Show() override;

 private:
  void OnClickButtonClose();

  engine::Ref<engine::Text> _textStart, _textSpin, _textEachDay;
};

}  // namespace tolvex
