#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The length in bytes of the control character that starts at `at` of a UTF-8 text: 1 for U+0000 to U+001F and
// U+007F, 2 for U+0080 to U+009F (C2 80 to C2 9F), 0 where none starts there.
std::size_t ControlCharacterAt(std::string_view text, std::size_t at);

// The text with line breaks, tabs and other control characters written as escapes ("\n", "\x07"),
// so that text from outside always stays one line in the journal and the log.
std::string PrintableText(std::string_view text);

}  // namespace engine
