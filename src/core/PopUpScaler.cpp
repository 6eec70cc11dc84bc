/*
 * Scales its object once, on waking, to suit the screen's shape. Configure must run before Awake,
 * which reads the scales it stores.
 */
#include "core/PopUpScaler.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/ui/WidgetSettings.h"

namespace tolvex {

namespace {
constexpr float kNarrowAspect = 0.5f;
}

void PopUpScaler::Configure(const engine::Properties& settings) {
  engine::CheckSettingKeys(settings, "PopUpScaler", {"xNormal", "yNormal", "xNarrow", "yNarrow"});
  xNormal = settings.Float("xNormal", 1);
  yNormal = settings.Float("yNormal", 1);
  xNarrow = settings.Float("xNarrow", 0);
  yNarrow = settings.Float("yNarrow", 0);
}

void PopUpScaler::Awake() {
  const auto& device = engine::DeviceInfo::Current();
  const float aspect = static_cast<float>(device.ScreenWidth()) / static_cast<float>(device.ScreenHeight());
  // A 1080 by 2400 screen gives 0.45 and the narrow scale, 1080 by 1920 gives 0.5625 and the
  // normal one; exactly 0.5 counts as normal.
  transform().localScale = aspect < kNarrowAspect ? engine::Vector3(xNarrow, yNarrow, 0) : engine::Vector3(xNormal, yNormal, 0);
}

}  // namespace tolvex
