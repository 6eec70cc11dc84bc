#pragma once

#include <memory>

#include "core/ITimerManager.h"
#include "core/RootElement.h"
#include "player/BottomScroll.h"

namespace tolvex {

// The home page. So far it shows its root and the client strip, which starts moving 1 s after
// each Show.
class MainMenuPage : public RootElement {
 public:
  static constexpr float BottomScrollStartDelay = 1.0f;

  MainMenuPage();

  void Init() override;
  void Show() override;
  void Dispose() override;

  // Timer callback: sets the client strip moving.
  void TimerToStartBottomScroll(const TimerParameters& param);

  BottomScroll* Strip() const { return _bottomScroll.get(); }

 private:
  std::unique_ptr<BottomScroll> _bottomScroll;
};

}  // namespace tolvex
