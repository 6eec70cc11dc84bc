/*
 * Reads a line's points and colour from scene settings.
 */
#include "engine/ui/UILineRenderer.h"

#include <stdexcept>

#include "engine/Properties.h"
#include "engine/ui/WidgetSettings.h"

namespace engine {

void UILineRenderer::Configure(const Properties& settings) {
  CheckSettingKeys(settings, "UILineRenderer", {"points", "color"});
  const Properties& points = settings["points"];
  if (!points.IsNull() && !points.IsList()) throw std::runtime_error("UILineRenderer: points needs a list of [x, y]");
  // Configuring again replaces the points, and a setting without points leaves the line empty,
  // whereas a missing colour keeps the present one.
  points_.clear();
  for (const auto& p : points.Items()) points_.push_back(ReadVector2(p));
  color_ = ReadColor(settings, "color", color_);
}

}  // namespace engine
