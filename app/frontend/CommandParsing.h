#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvex {

// The longest settle and the longest single wait the front-end accepts, in seconds of game time.
inline constexpr double kMaxSettleSeconds = 60;
inline constexpr double kMaxWaitSeconds = 86400;

// A finite decimal number, nothing else on the text.
std::optional<double> ParseNumber(std::string_view text);
// A number of seconds from 0 to `max`.
std::optional<double> ParseSeconds(std::string_view text, double max);
// A positive whole number written in digits only (an action number).
std::optional<int> ParseActionNumber(std::string_view text);
// Whether the text is written as an action number, valid or not: digits, with a minus sign or not.
bool LooksLikeActionNumber(std::string_view text);
// The text without control characters: terminal escape sequences and other control bytes (C0, DEL and the C1
// controls in UTF-8) are dropped, a tab becomes a space. What a person types may hold them (an arrow key, a
// pasted colour code); the game's texts and the terminal get none.
std::string WithoutControlCharacters(std::string_view text);

std::string_view Trim(std::string_view text);
// The text without one pair of surrounding double quotes, if it has them.
std::string_view Unquote(std::string_view text);
// Splits off the first word, or a double-quoted phrase; `rest` gets what follows, trimmed.
std::string_view FirstWord(std::string_view text, std::string_view& rest);

}  // namespace tolvex
