#pragma once

#include <cstddef>
#include <string_view>

namespace tolvex::server {

// The checks a text from a client passes before the server stores it: no character that splits a message or a
// record, no control character, and no longer than its kind allows.
namespace ClientText {
// A standings row shows this many characters of a name, so no longer name is taken.
constexpr std::size_t NameCharacters = 24;
// An e-mail address at most as long as mail allows.
constexpr std::size_t MailCharacters = 254;
// Passwords, device models, locations, account ids and codes.
constexpr std::size_t OtherCharacters = 128;

// Whether `text` holds no separator or control character and at most `maxCharacters` characters. The link
// only hands on UTF-8.
bool Storable(std::string_view text, std::size_t maxCharacters);
// Whether `name` is storable and passes the game's own name rules.
bool AcceptableName(std::string_view name);
}  // namespace ClientText

}  // namespace tolvex::server
