/*
 * Turns scene settings into the values widgets use. CheckSettingKeys looks at key names alone, and
 * the readers each take one value. For the keyed readers an absent value gives a default, while a
 * present but malformed one throws with the setting's name in the message.
 */
#include "engine/ui/WidgetSettings.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Properties.h"

namespace engine {

namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};

// Names are matched exactly, so "Red" is unknown; both spellings of grey have an entry.
constexpr NamedColor kNamedColors[] = {
    {"black", Color::Black()},        {"blue", {0, 0, 1, 1}},          {"clear", Color::Clear()},
    {"cyan", {0, 1, 1, 1}},           {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"green", Color::Green()},        {"magenta", {1, 0, 1, 1}},       {"red", Color::Red()},
    {"white", Color::White()},        {"yellow", Color::Yellow()},
};

}  // namespace

void CheckSettingKeys(const Properties& settings, std::string_view widget, std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : settings.Fields())
    if (std::find(known.begin(), known.end(), key) == known.end())
      throw std::runtime_error(std::string(widget) + ": unknown setting '" + key + "'");
}

std::size_t ReadChoice(const Properties& settings, std::string_view widget, std::string_view key,
                       std::initializer_list<std::string_view> choices) {
  const Properties& value = settings[key];
  // The first choice a caller lists is therefore its default, and reordering the list changes the
  // positions returned.
  if (value.IsNull()) return 0;
  std::size_t index = 0;
  std::string names;
  for (std::string_view choice : choices) {
    if (choice == value.AsString()) return index;
    // Builds the list for the error message while searching: three choices a, b, c read "a, b or
    // c", and two read "a or b".
    names += (index == 0 ? "" : index + 1 == choices.size() ? " or " : ", ") + std::string(choice);
    ++index;
  }
  throw std::runtime_error(std::string(widget) + ": " + std::string(key) + " must be " + names + ", not '" +
                           value.AsString() + "'");
}

Color ReadColor(const Properties& settings, std::string_view key, Color fallback) {
  const Properties& value = settings[key];
  if (value.IsNull()) return fallback;
  // A single value is taken as a colour name, anything else as a list of channels.
  if (value.IsScalar()) {
    for (const auto& named : kNamedColors)
      if (named.name == value.AsString()) return named.color;
    throw std::runtime_error("setting '" + std::string(key) + "': unknown colour name '" + value.AsString() + "'");
  }
  const std::vector<float> c = settings.Floats(key);
  if (c.size() != 3 && c.size() != 4)
    throw std::runtime_error("setting '" + std::string(key) + "' needs [r, g, b] or [r, g, b, a]");
  // Three channels give an opaque colour: [1, 0, 0] gets alpha 1.
  return Color(c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f);
}

// The message names no setting, since a point inside a list has no key of its own; the overload
// below adds the key when there is one.
Vector2 ReadVector2(const Properties& value) {
  if (!value.IsList() || value.Size() != 2) throw std::runtime_error("a point needs [x, y]");
  return Vector2(static_cast<float>(value.Items()[0].AsNumber()), static_cast<float>(value.Items()[1].AsNumber()));
}

Vector2 ReadVector2(const Properties& settings, std::string_view key, Vector2 fallback) {
  const Properties& value = settings[key];
  if (value.IsNull()) return fallback;
  try {
    return ReadVector2(value);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error("setting '" + std::string(key) + "': " + e.what());
  }
}

}  // namespace engine
