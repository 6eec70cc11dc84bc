/*
 * Reads padding and spacing from scene data into plain fields, rejecting a padding value that is
 * not a map.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <stdexcept>

#include "engine/Properties.h"
#include "engine/ui/WidgetSettings.h"

namespace engine {

void HorizontalLayoutGroup::Configure(const Properties& settings) {
  CheckSettingKeys(settings, "HorizontalLayoutGroup", {"padding", "spacing"});
  const Properties& padding = settings["padding"];
  if (!padding.IsNull()) {
    if (!padding.IsMap()) throw std::runtime_error("HorizontalLayoutGroup: padding needs left, right, top, bottom");
    CheckSettingKeys(padding, "HorizontalLayoutGroup padding", {"left", "right", "top", "bottom"});
    // A padding map replaces all four sides: {left: 8} gives 8, 0, 0, 0, while leaving padding out
    // keeps the current sides.
    padding_ = Padding{padding.Int("left", 0), padding.Int("right", 0), padding.Int("top", 0), padding.Int("bottom", 0)};
  }
  spacing_ = settings.Float("spacing", 0.0f);
}

}  // namespace engine
