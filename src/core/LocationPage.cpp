/*
 * Extracts two values from a web page without an HTML parser, by cutting the text at each '>' and
 * counting pieces from a label to its value.
 */
#include "core/LocationPage.h"

#include <vector>

#include "core/AsciiText.h"
#include "core/TextSeparators.h"

namespace tolvex {

namespace {

std::string valueIn(std::string_view part) { return std::string(part.substr(0, part.find('<'))); }

}  // namespace

// "<td>Country</td><td>France</td>" splits into "<td", "Country</td", "<td", "France</td" and "".
// The label is piece 1, its value piece 3, hence `i + 2`; valueIn then cuts at '<' and leaves
// "France".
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
      // The first city label ends the scan, so a country label after it is not read.
      break;
    }
  }
  return location;
}

std::string LocationPage::Clean(std::string text) { return WithoutSeparators(std::move(text)); }

}  // namespace tolvex
