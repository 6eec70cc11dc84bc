#pragma once

#include <string_view>

#include "engine/Color.h"

namespace engine {

class Properties;

// A colour setting written as [r, g, b] or [r, g, b, a] with channels from 0 to 1; `fallback` when
// the key is absent. Throws std::runtime_error for a list of another length.
Color ColorSetting(const Properties& settings, std::string_view key, Color fallback);

}  // namespace engine
