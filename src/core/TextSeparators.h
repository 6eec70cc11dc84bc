#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tolvex {

// The characters that split the server messages into their fields: type and parameters, the
// parameters, an action and its parameters, and those parameters.
inline constexpr std::array<std::string_view, 4> kMessageSeparators = {"\u25B2", "\u25BC", "\u253C", "\u252C"};

// The text serializer's separators, one per nesting level.
inline constexpr std::array<std::string_view, 10> kParserSeparators = {
    "\u2600", "\u262D", "\u2622", "\u2764", "\u2602", "\u262F", "\u265E", "\u266B", "\u260E", "\u07F7",
};

// `text` with every message and serializer separator removed, so that text from outside the game
// cannot split a message or a record where it does not end.
std::string WithoutSeparators(std::string text);

}  // namespace tolvex
