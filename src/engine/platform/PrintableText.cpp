/*
 * Classifies and escapes control characters byte by byte. Bytes are compared as unsigned char,
 * since a signed char would make those from 0x80 up negative and so less than 0x20.
 */
#include "engine/platform/PrintableText.h"

#include <cstdio>

namespace engine {

std::size_t ControlCharacterAt(std::string_view text, std::size_t at) {
  // `at` must be less than text.size(); it is not checked here.
  const auto byte = static_cast<unsigned char>(text[at]);
  if (byte < 0x20 || byte == 0x7f) return 1;
  if (byte != 0xc2 || at + 1 >= text.size()) return 0;
  const auto next = static_cast<unsigned char>(text[at + 1]);
  return next >= 0x80 && next <= 0x9f ? 2 : 0;
}

std::string PrintableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\\') {
      // Doubled so that a backslash followed by n in the text stays distinct from an escaped line
      // break.
      out += "\\\\";
    } else if (byte < 0x20 || byte == 0x7f) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace engine
