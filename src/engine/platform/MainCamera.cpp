/*
 * Shifts points by half the current screen size: at 1080 by 1920, world (10, -20) shows at (550,
 * 940), whatever its z.
 */
#include "engine/platform/MainCamera.h"

#include "engine/platform/DeviceInfo.h"

namespace engine {

namespace {
Vector2 screenCentre() {
  const DeviceInfo& device = DeviceInfo::Current();
  return {device.ScreenWidth() / 2.0f, device.ScreenHeight() / 2.0f};
}
}  // namespace

Vector2 MainCamera::WorldToScreenPoint(Vector3 world) { return Vector2(world.x, world.y) + screenCentre(); }

Vector2 MainCamera::ScreenToWorldPoint(Vector2 screen) { return screen - screenCentre(); }

}  // namespace engine
