/*
 * Holds a text's settings and removes rich-text tags from a string. StripMarkup walks the string
 * once from left to right and asks tagLength at each '<' how many characters to skip. Tags are
 * judged one by one, without pairing, so a lone "</b>" is removed as well.
 */
#include "engine/ui/Text.h"

#include <array>
#include <cctype>

#include "engine/Properties.h"
#include "engine/ui/WidgetSettings.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 6> kTags = {"b", "i", "color", "size", "material", "quad"};

// Only a is lowered, so b must already be lower case, as the entries of kTags are.
bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

// The length of the rich-text tag starting at text[at] ('<'), or 0 when it is not one.
std::size_t tagLength(std::string_view text, std::size_t at) {
  const std::size_t close = text.find('>', at);
  if (close == std::string_view::npos) return 0;
  // For "<color=red>" this is "color=red": equals is 5, the name is "color" and the result is 11.
  // Without '=' the name is all of it.
  std::string_view inside = text.substr(at + 1, close - at - 1);
  const bool closing = !inside.empty() && inside.front() == '/';
  if (closing) inside.remove_prefix(1);
  const std::size_t equals = inside.find('=');
  const std::string_view name = inside.substr(0, equals);
  if (closing && equals != std::string_view::npos) return 0;
  if (!closing && equals != std::string_view::npos && equals + 1 == inside.size()) return 0;  // "<color=>"
  for (std::string_view tag : kTags)
    if (sameLetters(name, tag)) return close - at + 1;
  return 0;
}

}  // namespace

void Text::Configure(const Properties& settings) {
  CheckSettingKeys(settings, "Text", {"text", "color"});
  text_ = settings.String("text");
  color_ = ReadColor(settings, "color", color_);
}

std::string Text::StripMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      // When the length is 0 the '<' is copied and the scan goes on at the next character, so "a
      // <b <i>c" becomes "a <b c".
      if (const std::size_t length = tagLength(text, i)) {
        i += length;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
  return out;
}

}  // namespace engine
