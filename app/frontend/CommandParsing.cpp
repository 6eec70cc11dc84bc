/*
 * Small text parsers shared by the option and command code. The numeric ones accept a text only as
 * a whole and return nothing otherwise. Those that return a string_view point into the caller's
 * text, which must outlive the result.
 */
#include "CommandParsing.h"

#include <charconv>
#include <cmath>

#include "engine/platform/PrintableText.h"

namespace tolvex {

std::optional<double> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars does not accept a leading plus sign, so it is taken off first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars reads "inf" and "nan" as numbers, hence the finite test.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> ParseSeconds(std::string_view text, double max) {
  const auto value = ParseNumber(text);
  if (!value || *value < 0 || *value > max) return std::nullopt;
  return value;
}

std::optional<int> ParseActionNumber(std::string_view text) {
  // Six digits at most always fit an int, so the conversion below needs no error check.
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  if (value < 1) return std::nullopt;
  return value;
}

bool LooksLikeActionNumber(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Each branch leaves `i` on the last byte it used up, and the loop's own step moves past it. For
// ESC, "[31m", "red" the scan stops on the "m" and "red" is kept.
std::string WithoutControlCharacters(std::string_view text) {
  constexpr char kEscape = '\x1b';
  std::string clean;
  clean.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == kEscape) {
      // ESC [ parameters... final byte (a control sequence); ESC ] ... BEL or ESC \ (an operating-system
      // command); otherwise ESC and the one character after it.
      if (i + 1 < text.size() && text[i + 1] == '[') {
        i += 2;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) < 0x40 || static_cast<unsigned char>(text[i]) > 0x7e)) ++i;
      } else if (i + 1 < text.size() && text[i + 1] == ']') {
        // A command that is never closed runs to the end of the text and takes the rest with it.
        i += 2;
        while (i < text.size() && text[i] != '\a' && !(text[i] == kEscape && i + 1 < text.size() && text[i + 1] == '\\')) ++i;
        if (i < text.size() && text[i] == kEscape) ++i;
      } else {
        ++i;
      }
      continue;
    }
    // Must come before the control test, which would drop the tab and join the words around it.
    if (c == '\t') {
      clean += ' ';
      continue;
    }
    if (const std::size_t control = engine::ControlCharacterAt(text, i); control != 0) {
      // The result is the length in bytes, so a two-byte control moves `i` on by one here and by
      // one in the loop.
      i += control - 1;
      continue;
    }
    clean += static_cast<char>(c);
  }
  return clean;
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::string_view Unquote(std::string_view text) {
  // The length test keeps a lone quote from counting as both ends.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

std::string_view FirstWord(std::string_view text, std::string_view& rest) {
  text = Trim(text);
  std::size_t end;
  std::string_view word;
  // An opening quote without a closing one falls through and is split at the first blank like a
  // plain word.
  if (!text.empty() && text.front() == '"' && (end = text.find('"', 1)) != std::string_view::npos) {
    word = text.substr(1, end - 1);
    rest = Trim(text.substr(end + 1));
    return word;
  }
  end = text.find_first_of(" \t");
  word = text.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : Trim(text.substr(end));
  return word;
}

}  // namespace tolvex
