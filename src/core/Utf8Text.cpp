/*
 * Reads UTF-8 one code point at a time and builds repair and cutting on that single step. Read
 * checks one sequence and reports how many bytes to move on, at least one even for bad input, so
 * the loops in Decode and FirstCharacters cannot stall. No state is kept between calls.
 */
#include "core/Utf8Text.h"

namespace tolvex {

namespace {

bool IsContinuation(unsigned char b, unsigned char low = 0x80, unsigned char high = 0xBF) {
  return b >= low && b <= high;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

Utf8Text::CodePoint Utf8Text::Read(std::string_view text, size_t pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const size_t available = text.size() - pos;
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1, true};

  size_t length = 0;
  char32_t value = 0;
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
  // C0 and C1 could only start overlong forms of values below 0x80, so they are refused with the
  // stray continuation bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    if (lead == 0xE0) secondLow = 0xA0;   // no overlong forms
    if (lead == 0xED) secondHigh = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    if (lead == 0xF0) secondLow = 0x90;
    if (lead == 0xF4) secondHigh = 0x8F;  // nothing above U+10FFFF
  } else {
    return {0, 1, false};
  }

  for (size_t i = 1; i < length; ++i) {
    const bool ok = i < available && (i == 1 ? IsContinuation(byte(i), secondLow, secondHigh) : IsContinuation(byte(i)));
    // The byte that broke the sequence is not counted, so the next read starts on it: E2 82 41
    // becomes one U+FFFD followed by "A".
    if (!ok) return {0, i, false};
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    value = (value << 6) | (byte(i) & 0x3F);
  }
  return {value, length, true};
}

std::string Utf8Text::Decode(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::string out;
  out.reserve(bytes.size());
  for (size_t pos = 0; pos < bytes.size();) {
    const CodePoint cp = Read(bytes, pos);
    if (cp.valid) {
      out.append(bytes.substr(pos, cp.length));
    } else {
      out.append(kReplacement);
    }
    pos += cp.length;
  }
  return out;
}

// The result is a view into `text`, so it must not outlive it.
std::string_view Utf8Text::FirstCharacters(std::string_view text, size_t count, size_t* taken) {
  size_t pos = 0;
  size_t n = 0;
  for (; n < count && pos < text.size(); ++n) pos += Read(text, pos).length;
  if (taken) *taken = n;
  return text.substr(0, pos);
}

bool Utf8Text::IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace tolvex
