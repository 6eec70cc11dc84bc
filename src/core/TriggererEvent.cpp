#include "core/TriggererEvent.h"

#include "engine/Properties.h"
#include "engine/ui/WidgetSettings.h"

namespace tolvex {

void TriggererEvent::Configure(const engine::Properties& settings) {
  engine::CheckSettingKeys(settings, "TriggererEvent", {});
}

// A subscriber keeps its target alive, so one on this very object would never be freed.
void TriggererEvent::OnDestroy() {
  onTriggerEnter.Clear();
  onTriggerExit.Clear();
  onTriggerStay.Clear();
}

}  // namespace tolvex
