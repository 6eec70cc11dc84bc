#include "ClientText.h"

#include <string>

#include "core/TextSeparators.h"
#include "net/NameCheck.h"

namespace tolvex::server {

bool ClientText::Storable(std::string_view text, std::size_t maxCharacters) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return false;
    // U+0080 to U+009F, the second set of control characters, are C2 80 to C2 9F.
    if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) return false;
    if ((byte & 0xC0) != 0x80 && ++characters > maxCharacters) return false;
  }
  return WithoutSeparators(std::string(text)) == text;
}

bool ClientText::AcceptableName(std::string_view name) {
  return Storable(name, NameCharacters) && CheckPlayerName(name).verdict == NameVerdict::Acceptable;
}

}  // namespace tolvex::server
