/*
 * Packs a text behind a four-byte length and takes it out again after checking the packet. Both
 * directions share one size limit, but only reading checks the encoding, so the caller of Frame
 * must pass UTF-8 for Unframe to accept the result. Reading reports a refusal through its result,
 * while framing throws.
 */
#include "engine/net/MessageFrame.h"

#include <stdexcept>

namespace engine {

std::string MessageFrame::Frame(std::string_view text) {
  if (text.size() > MaxBytes) throw std::length_error("a link text over the size limit");
  const auto count = static_cast<std::uint32_t>(text.size());
  std::string packet;
  packet.reserve(4 + text.size());
  // The lowest byte goes first: 300 bytes is 0x012C, giving the prefix 2C 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) packet.push_back(static_cast<char>((count >> shift) & 0xFFu));
  packet.append(text);
  return packet;
}

MessageFrame::Read MessageFrame::Unframe(const std::uint8_t* data, std::size_t size) {
  Read read;
  if (size < 4) {
    read.reason = "a packet shorter than its length field";
    return read;
  }
  const std::uint32_t count = static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
                              static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
  if (count > MaxBytes) {
    read.reason = "a length of " + std::to_string(count) + " bytes, over the limit";
    return read;
  }
  // The size is at least 4 here, so the subtraction cannot wrap; a packet of four zero bytes is a
  // valid empty text.
  if (count != size - 4) {
    read.reason = "a length of " + std::to_string(count) + " bytes in a packet of " + std::to_string(size - 4);
    return read;
  }
  std::string_view bytes(reinterpret_cast<const char*>(data + 4), count);
  if (!IsUtf8(bytes)) {
    read.reason = "a text that is not UTF-8";
    return read;
  }
  read.ok = true;
  read.text.assign(bytes);
  return read;
}

bool MessageFrame::IsUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      code = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      code = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      code = lead & 0x07u;
    } else {
      return false;
    }
    // A sequence cut off by the end is refused before its missing bytes would be read.
    if (i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
      code = code << 6 | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and values past the last code point are not UTF-8.
    static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by sequence length: C0 80 decodes to 0, below the 0x80 that two bytes
    // must reach, so it is refused.
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace engine
