#pragma once

#include <string>
#include <string_view>

namespace engine {

// The text with line breaks, tabs and other control characters written as escapes ("\n", "\x07"),
// so that text from outside always stays one line in the journal and the log.
std::string PrintableText(std::string_view text);

}  // namespace engine
