/*
 * Reads the outline's colour and distance from scene data, with the current values as the ones to
 * fall back on.
 */
#include "engine/ui/Outline.h"

#include "engine/Properties.h"
#include "engine/ui/WidgetSettings.h"

namespace engine {

void Outline::Configure(const Properties& settings) {
  CheckSettingKeys(settings, "Outline", {"effectColor", "effectDistance"});
  color_ = ReadColor(settings, "effectColor", color_);
  distance_ = ReadVector2(settings, "effectDistance", distance_);
}

}  // namespace engine
