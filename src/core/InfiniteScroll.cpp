/*
 * Slides a strip of cards by a fixed step per frame and yields it to the finger during a drag.
 * Starting or continuing a drag clears `move` and cancels a waiting restart; ending it books a
 * timer whose callback sets `move` again. `_restartPending` mirrors that timer, so the timer
 * service is asked to stop it just when one is waiting.
 */
#include "core/InfiniteScroll.h"

#include <string>
#include <utility>
#include <vector>

#include "core/GameClient.h"
#include "core/MM.h"
#include "engine/Properties.h"

namespace tolvex {

void InfiniteScroll::Configure(const engine::Properties& settings) {
  std::vector<std::pair<std::string, engine::Properties>> viewSettings;
  // `speed` belongs to this class and is held back, so the base view is configured without it.
  for (const auto& [key, value] : settings.Fields())
    if (key != "speed") viewSettings.emplace_back(key, value);
  RecyclingScrollView::Configure(engine::Properties::Map(std::move(viewSettings)));
  speed = settings.Float("speed", DefaultSpeed);
}

void InfiniteScroll::Update() {
  if (move) MoveItems(-speed);
}

void InfiniteScroll::OnDestroy() {
  stopRestart();
  RecyclingScrollView::OnDestroy();
}

void InfiniteScroll::OnBeginDrag(const engine::PointerEventData& data) {
  move = false;
  stopRestart();
  RecyclingScrollView::OnBeginDrag(data);
}

void InfiniteScroll::OnDrag(const engine::PointerEventData& data) {
  move = false;
  stopRestart();
  RecyclingScrollView::OnDrag(data);
}

void InfiniteScroll::OnEndDrag(const engine::PointerEventData& data) {
  // Asked before the base class handles the end of the drag; without a drag under way, no restart
  // is booked.
  if (!IsDragging()) return;
  stopRestart();
  _restartPending = true;
  MM::TimerManager().AddTimer(OnTimerHandler(this, &InfiniteScroll::TimerToStartMoove), {}, RestartDelay);
  RecyclingScrollView::OnEndDrag(data);
}

void InfiniteScroll::TimerToStartMoove(const TimerParameters&) {
  _restartPending = false;
  move = true;
}

void InfiniteScroll::stopRestart() {
  if (!_restartPending) return;
  _restartPending = false;
  // Without the services (the run is over) there is no timer left to stop.
  if (GameClient::Existing() != nullptr)
    MM::TimerManager().StopTimer(OnTimerHandler(this, &InfiniteScroll::TimerToStartMoove));
}

}  // namespace tolvex
