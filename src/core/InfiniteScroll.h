#pragma once

#include "core/ITimerManager.h"
#include "engine/ui/RecyclingScrollView.h"

namespace tolvex {

// The endless strip of cards that runs by itself: while `move` is on and the strip is shown, every
// frame moves each card `speed` to the left (a fixed distance per frame, whatever the frame's
// length). A drag stops it; one second after the drag ends it runs again.
class InfiniteScroll : public engine::RecyclingScrollView {
 public:
  static constexpr float DefaultSpeed = 10.0f;
  // From the end of a drag to the strip running again.
  static constexpr float RestartDelay = 1.0f;

  InfiniteScroll() = default;
  // A copy keeps the settings and starts standing still.
  InfiniteScroll(const InfiniteScroll& other) : RecyclingScrollView(other), speed(other.speed) {}

  // Reads `speed` (default 10) beside the scroll view's own settings.
  void Configure(const engine::Properties& settings) override;
  void Update() override;
  void OnDestroy() override;

  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;

  // Timer callback: the drag has been over for a second.
  void TimerToStartMoove(const TimerParameters& param);

  bool move = false;
  float speed = DefaultSpeed;

 private:
  void stopRestart();

  bool _restartPending = false;
};

}  // namespace tolvex
