/*
 * Decides whether a client's text may be stored, in one pass over its bytes for control characters
 * and length and then a comparison with its separator-free copy.
 */
#include "ClientText.h"

#include <string>

#include "core/TextSeparators.h"
#include "engine/platform/PrintableText.h"
#include "net/NameCheck.h"

namespace tolvex::server {

bool ClientText::Storable(std::string_view text, std::size_t maxCharacters) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (engine::ControlCharacterAt(text, i) != 0) return false;
    // Continuation bytes are not counted: "é" is two bytes but one character.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++characters > maxCharacters) return false;
  }
  return WithoutSeparators(std::string(text)) == text;
}

bool ClientText::AcceptableName(std::string_view name) {
  return Storable(name, NameCharacters) && CheckPlayerName(name).verdict == NameVerdict::Acceptable;
}

}  // namespace tolvex::server
