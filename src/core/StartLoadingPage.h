#pragma once

#include "core/ITimerManager.h"
#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace tolvex {

// The page of the first state after launch. Its bar climbs one step per frame as far as the data
// service's five loading parts allow; once all five are done it sets the state service's load
// flag and logs in, or offline enters the first playing state itself.
class StartLoadingPage : public UIElement {
 public:
  // Settings store keys: set once the page has been initialised on this device (it then shows
  // its icons), and the old player id that the old-id login sends.
  static constexpr const char* ShowTextKey = "isShowText";
  static constexpr const char* LegacyIdKey = "TOLVEX-UUID1";

  void Init() override;
  void Update() override;
  void Show() override;
  void Hide() override;
  void Dispose() override {}

  // 0 to 100; start loading ends at 50.
  float LoadProgress() const { return _loadProgress; }

 private:
  void StartLoadTimer();
  void TimerUpdate(const TimerParameters& param);
  bool mayAdvance() const;
  void Login();

  engine::Ref<engine::GameObject> _page;
  engine::Ref<engine::Image> _sliderLoading;
  float _loadProgress = 0;
};

}  // namespace tolvex
