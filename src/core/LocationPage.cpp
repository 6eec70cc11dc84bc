#include "core/LocationPage.h"

#include <vector>

#include "core/AsciiText.h"
#include "player/Parser.h"

namespace tolvex {

namespace {

// The separators of the server messages' fields.
constexpr std::string_view kMessageSeparators[] = {"\u25B2", "\u25BC", "\u253C", "\u252C"};

std::string valueIn(std::string_view part) { return std::string(part.substr(0, part.find('<'))); }

void eraseAll(std::string& text, std::string_view piece) {
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at)) text.erase(at, piece.size());
}

}  // namespace

std::optional<std::array<std::string, 2>> LocationPage::Parse(std::string_view page) {
  const std::vector<std::string_view> parts = SplitKeepingEmpty(page, '>');
  std::array<std::string, 2> location;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool country = parts[i].find("Country") != std::string_view::npos;
    const bool city = parts[i].find("City") != std::string_view::npos;
    if ((country || city) && i + 2 >= parts.size()) return std::nullopt;
    if (country) location[0] = valueIn(parts[i + 2]);
    if (city) {
      location[1] = valueIn(parts[i + 2]);
      break;
    }
  }
  return location;
}

std::string LocationPage::Clean(std::string text) {
  for (std::string_view separator : kMessageSeparators) eraseAll(text, separator);
  for (std::string_view separator : Parser::splitChars) eraseAll(text, separator);
  return text;
}

}  // namespace tolvex
