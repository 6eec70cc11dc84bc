/*
 * Holds the device facts the game can ask for, taking the system's name and release from uname at
 * construction.
 */
#include "engine/platform/DeviceInfo.h"

#include <sys/utsname.h>

#include <cmath>
#include <stdexcept>

#include "engine/EngineScoped.h"

namespace engine {

DeviceInfo::DeviceInfo() {
  utsname system{};
  // When uname fails, the member defaults stay.
  if (uname(&system) == 0) {
    osName_ = system.sysname;
    osVersion_ = system.release;
  }
}

DeviceInfo& DeviceInfo::Current() { return EngineScoped<DeviceInfo>::Get(); }

void DeviceInfo::SetOs(std::string name, std::string version) {
  osName_ = std::move(name);
  osVersion_ = std::move(version);
}

void DeviceInfo::SetScreen(int width, int height, float dpi) {
  // Written as !(dpi > 0) so that NaN is refused too; throwing before the assignments keeps the
  // old screen whole.
  if (width <= 0 || height <= 0 || !(dpi > 0) || !std::isfinite(dpi))
    throw std::invalid_argument("a screen needs a positive width, height and density");
  width_ = width;
  height_ = height;
  dpi_ = dpi;
}

}  // namespace engine
