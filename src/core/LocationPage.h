#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tolvex {

// Reads the visitor's country and city from a geo-location web page, a label cell followed by a
// value cell: "<td>Country</td><td>France</td>".
class LocationPage {
 public:
  LocationPage() = delete;

  // [country, city]; an entry stays empty where its label is missing. None when a label sits so
  // close to the end of the page that its value cannot follow.
  static std::optional<std::array<std::string, 2>> Parse(std::string_view page);

  // The text without the characters that separate the fields of server messages and of the
  // game's data texts, so that a page cannot change how a message that carries it is read.
  static std::string Clean(std::string text);
};

}  // namespace tolvex
