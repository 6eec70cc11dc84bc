#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvex {

// Every piece of `text` between the `separator` characters, empty pieces included (n separators
// give n + 1 pieces). The pieces view `text`, which must outlive them.
inline std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t found = text.find(separator); found != std::string_view::npos; found = text.find(separator, start)) {
    pieces.push_back(text.substr(start, found - start));
    start = found + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// `text` with the letters A to Z in lower case; every other byte as it is.
inline std::string AsciiLowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace tolvex
