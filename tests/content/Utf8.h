#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tolvex::testing {

// The code points of a UTF-8 text; throws on a broken sequence.
inline std::u32string CodePoints(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) throw std::invalid_argument("bad UTF-8");
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) throw std::invalid_argument("bad UTF-8");
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// The length of a UTF-8 text in UTF-16 units, the unit the game's text lengths are counted in.
inline size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  for (char32_t cp : CodePoints(text)) units += cp > 0xFFFF ? 2 : 1;
  return units;
}

}  // namespace tolvex::testing
