#pragma once

#include "engine/ui/CanvasGroup.h"

namespace tolvex {

// One step of a cross-fade between two widgets, called once per tick of a repeating timer: the widget going out
// loses opacity first, then the one coming in gains it; at the end they stand at exactly 1 and 0 and the one gone
// out is hidden. The home page waits for the tick after the fade-out to start the fade-in, the top bar starts it in
// the same tick, so each keeps its own pace.
enum class FadeInStart { NextTick, SameTick };

// Moves the pair by `perSecond` opacity per second of frame time. True once the cross-fade is over, or when either
// widget is gone: the caller stops its timer then.
bool StepCrossFade(engine::CanvasGroup* fadeIn, engine::CanvasGroup* fadeOut, float perSecond, FadeInStart start);

}  // namespace tolvex
