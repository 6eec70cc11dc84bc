/*
 * Turns a list of numbers into a colour; three channels get an alpha of 1, so [1, 0, 0] becomes
 * opaque red.
 */
#include "engine/platform/ColorSetting.h"

#include <stdexcept>
#include <string>

#include "engine/Properties.h"

namespace engine {

Color ColorSetting(const Properties& settings, std::string_view key, Color fallback) {
  if (!settings.Has(key)) return fallback;
  const auto c = settings.Floats(key);
  if (c.size() != 3 && c.size() != 4)
    throw std::runtime_error("the colour " + std::string(key) + " needs three or four channels");
  return Color(c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f);
}

}  // namespace engine
