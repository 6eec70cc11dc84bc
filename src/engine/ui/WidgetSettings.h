#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "engine/Color.h"
#include "engine/Vector.h"

namespace engine {

class Properties;

// Readers shared by the widgets' Configure. Each throws std::runtime_error naming the setting
// when scene data is malformed, so a bad scene fails at load with the object's path.

// Rejects settings the widget does not know, so a misspelt key fails loudly instead of being
// ignored.
void CheckSettingKeys(const Properties& settings, std::string_view widget, std::initializer_list<std::string_view> known);

// Which of `choices` the setting names, by position; the first when the setting is absent. Scene
// data writes the name ("material: greyscale").
std::size_t ReadChoice(const Properties& settings, std::string_view widget, std::string_view key,
                       std::initializer_list<std::string_view> choices);

// A colour written as [r, g, b] or [r, g, b, a] with channels 0 to 1, or as one of the names
// black, blue, clear, cyan, gray, grey, green, magenta, red, white, yellow.
Color ReadColor(const Properties& settings, std::string_view key, Color fallback);

// A point written as [x, y].
Vector2 ReadVector2(const Properties& settings, std::string_view key, Vector2 fallback);
Vector2 ReadVector2(const Properties& value);

}  // namespace engine
