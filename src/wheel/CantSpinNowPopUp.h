#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace tolvex {

// The contest notice popup when no spin or no contest money is left.
class CantSpinNowPopUp : public CloseOnFade, public RootElement {
 public:
  static constexpr const char* NoSpinText = "You used all your contest spins for today!";
  static constexpr const char* NoMoneyText = "YOU LOST ALL YOUR\nCONTEST MONEY";

  CantSpinNowPopUp();
  void Init() override;
  // Sets the notice (no spin left when `isSpin`, else no contest money) and shows the popup.
  void SetInfo(bool isSpin);

 private:
  void OnClickClose();

  engine::Ref<engine::Text> _textWarning;
};

}  // namespace tolvex
