#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The framing of one text in a link packet: its UTF-8 byte count as 32 bits little-endian, then the bytes.
class MessageFrame {
 public:
  // No text longer than this is framed or read: a peer must not make us allocate what it likes.
  static constexpr std::uint32_t MaxBytes = 16u * 1024u * 1024u;

  // The packet bytes of `text`; a text over MaxBytes throws std::length_error.
  static std::string Frame(std::string_view text);

  struct Read {
    bool ok = false;
    std::string text;    // when ok
    std::string reason;  // when not: why the packet was refused
  };
  // The text of one packet. Refused: fewer than four bytes, a count over MaxBytes, a count that is not the
  // packet's remaining size, bytes that are not UTF-8.
  static Read Unframe(const std::uint8_t* data, std::size_t size);

  static bool IsUtf8(std::string_view bytes);
};

}  // namespace engine
