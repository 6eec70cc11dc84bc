#include <algorithm>
#include <array>

#include "core/Utf8Text.h"
#include "core/Utilites.h"

namespace tolvex {

namespace {

// The code point that ends at `end`, and where it begins; not valid when the bytes there are ill formed.
Utf8Text::CodePoint LastCodePoint(std::string_view text, size_t end, size_t& begin) {
  begin = end - 1;
  for (int back = 0; back < 3 && begin > 0 && (static_cast<unsigned char>(text[begin]) & 0xC0) == 0x80; ++back) --begin;
  Utf8Text::CodePoint cp = Utf8Text::Read(text.substr(0, end), begin);
  if (begin + cp.length != end) cp.valid = false;
  return cp;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsFirstAddressChar(char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-'; }
bool IsAddressChar(char c) { return IsFirstAddressChar(c) || c == '.'; }

bool IsKnownEnding(std::string_view ending) {
  static constexpr std::array<std::string_view, 17> kEndings{"com", "lv",  "es",  "edu",  "info",   "gov",
                                                             "int", "mil", "net", "org",  "biz",    "name",
                                                             "museum", "coop", "aero", "pro", "tv"};
  if (ending.size() == 2 && IsAsciiLetter(ending[0]) && IsAsciiLetter(ending[1])) return true;
  return std::find(kEndings.begin(), kEndings.end(), ending) != kEndings.end();
}

}  // namespace

void Utilites::RemoveFirstLastWhiteSpases(std::string& someString) {
  size_t end = someString.size();
  size_t begin = 0;
  while (end > 0) {
    size_t last = 0;
    const Utf8Text::CodePoint cp = LastCodePoint(someString, end, last);
    if (!cp.valid || !Utf8Text::IsWhiteSpace(cp.value)) break;
    end = last;
  }
  while (begin < end) {
    const Utf8Text::CodePoint cp = Utf8Text::Read(std::string_view(someString).substr(0, end), begin);
    if (!cp.valid || !Utf8Text::IsWhiteSpace(cp.value)) break;
    begin += cp.length;
  }
  someString = someString.substr(begin, end - begin);
}

bool Utilites::IsDigitsOnly(std::string_view str) { return std::all_of(str.begin(), str.end(), IsAsciiDigit); }

// An address is accepted when it matches
//   ^[-a-zA-Z0-9][-.a-zA-Z0-9]*@[-.a-zA-Z0-9]+(\.[-.a-zA-Z0-9]+)*\.(com|lv|es|edu|info|gov|int|mil|net|org|biz|
//   name|museum|coop|aero|pro|tv|[a-zA-Z]{2})$
// Its nested repetition backtracks exponentially (and a backtracking matcher recurses once per
// character), so a typed address could hang or crash the game. Because "." belongs to the domain's
// character set, "[-.a-zA-Z0-9]+(\.[-.a-zA-Z0-9]+)*" accepts exactly the non-empty strings of that
// set, and the ending, having no ".", must follow the last ".". The checks below are that pattern.
bool Utilites::IsValidEmail(std::string_view email) {
  const size_t at = email.find('@');
  if (at == std::string_view::npos || at == 0) return false;
  const std::string_view local = email.substr(0, at);
  const std::string_view domain = email.substr(at + 1);
  if (!IsFirstAddressChar(local.front()) || !std::all_of(local.begin(), local.end(), IsAddressChar)) return false;
  if (!std::all_of(domain.begin(), domain.end(), IsAddressChar)) return false;
  const size_t point = domain.rfind('.');
  if (point == std::string_view::npos || point == 0) return false;
  return IsKnownEnding(domain.substr(point + 1));
}

}  // namespace tolvex
