#pragma once

#include <cstdint>

#include "core/CloseOnFade.h"
#include "core/RootElement.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace tolvex {

// The daily reward for making every open client happy: Close and Collect both credit it, once in the popup's life.
class DailyChallengeWonPopUp : public CloseOnFade, public RootElement {
 public:
  DailyChallengeWonPopUp();
  void Init() override;
  void Show() override;

  // The daily FC times the clients that are not closed.
  static int64_t GetFcValue();

 private:
  void GetBonus();
  void OnClickButtonC() {}
  void OnClickButtonClose();

  bool _haveDaily = false;
  // The amount shown, which is the amount credited.
  int64_t _amount = 0;
  engine::Ref<engine::Text> _textValue;
};

}  // namespace tolvex
