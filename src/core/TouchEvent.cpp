#include "core/TouchEvent.h"

#include "engine/Properties.h"
#include "engine/ui/WidgetSettings.h"

namespace tolvex {

void TouchEvent::Configure(const engine::Properties& settings) {
  engine::CheckSettingKeys(settings, "TouchEvent", {});
}

// A subscriber keeps its target alive, so one on this very object would never be freed.
void TouchEvent::OnDestroy() {
  onDrag.Clear();
  onPointerUp.Clear();
  onPointerDown.Clear();
  onEndDrag.Clear();
  onPrintEnter.Clear();
  onPrintExit.Clear();
}

}  // namespace tolvex
