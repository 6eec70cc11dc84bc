#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tolvex {

// UTF-8 reading shared by the text helpers: texts are UTF-8 in memory, and bytes from outside
// (deciphered, decompressed or downloaded) are made into well-formed text on the way in.
class Utf8Text {
 public:
  Utf8Text() = delete;

  struct CodePoint {
    char32_t value = 0;
    size_t length = 1;  // bytes taken; for an ill-formed sequence, its longest valid beginning
    bool valid = false;
  };

  // The code point that begins at `pos` (pos < text.size()).
  static CodePoint Read(std::string_view text, size_t pos);

  // Well-formed UTF-8 of `bytes`: a leading byte-order mark is dropped and every ill-formed
  // sequence becomes U+FFFD.
  static std::string Decode(std::string_view bytes);

  // The first `count` code points of a well-formed text (all of it when it is shorter).
  static std::string_view FirstCharacters(std::string_view text, size_t count, size_t* taken = nullptr);

  // Unicode white space (the Zs, Zl and Zp categories and the control characters 9 to 13, 133).
  static bool IsWhiteSpace(char32_t c);
};

}  // namespace tolvex
