/*
 * Turns price refreshes into a two-step blink of the border. OnPrice measures the new price
 * against the stored one and, on a large enough move, arms a timer that hides the border; that
 * step then arms the one that shows it again.
 */
#include "trading/StockTileBlink.h"

#include "core/MM.h"
#include "engine/platform/PlatformRandom.h"

namespace tolvex {

void StockTileBlink::Bind(engine::Ref<engine::GameObject> border, int id) {
  // Must come before the new id is stored, as timers are found by handler and id.
  Stop();
  _border = std::move(border);
  _id = id;
}

StockTileBlink::Move StockTileBlink::OnPrice(float price) {
  // Old minus new, so a fall is positive: 10.00 to 9.95 gives 0.05 and Fell.
  const float move = _oldPrice - price;
  const double d = move;
  if (d > -MinMove && d < MinMove) return Move::Small;
  _oldPrice = price;
  MM::TimerManager().AddTimer(OnTimerHandler(this, &StockTileBlink::TimerToBlinkOf), {},
                              engine::PlatformRandom::Current().Float(MinDelay, MaxDelay), false, false, _id);
  return d > 0 ? Move::Fell : Move::Rose;
}

void StockTileBlink::Stop() {
  ITimerManager& timers = MM::TimerManager();
  timers.StopTimer(OnTimerHandler(this, &StockTileBlink::TimerToBlinkOf), _id);
  timers.StopTimer(OnTimerHandler(this, &StockTileBlink::TimerToBlinkOn), _id);
}

void StockTileBlink::TimerToBlinkOf(const TimerParameters&) {
  engine::GameObject* border = _border.Get();
  if (border == nullptr) return;
  border->SetActive(false);
  MM::TimerManager().AddTimer(OnTimerHandler(this, &StockTileBlink::TimerToBlinkOn), {}, HiddenSeconds, false, false,
                              _id);
}

void StockTileBlink::TimerToBlinkOn(const TimerParameters&) {
  if (engine::GameObject* border = _border.Get()) border->SetActive(true);
}

}  // namespace tolvex
