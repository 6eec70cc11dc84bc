/*
 * Turns a vector into text joined by semicolons and reads such text back, refusing any piece that
 * is not wholly a number.
 */
#include "core/Extensions.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "core/DecimalText.h"
#include "core/AsciiText.h"

namespace tolvex {

std::string Extensions::VectorToString(engine::Vector3 vector) {
  return DecimalText::General(vector.x) + ";" + DecimalText::General(vector.y) + ";" + DecimalText::General(vector.z);
}

engine::Vector3 Extensions::StringToVector(std::string_view str) {
  const auto pieces = SplitKeepingEmpty(str, ';');
  // Pieces after the third are ignored.
  if (pieces.size() < 3) throw std::invalid_argument("a vector text needs three pieces: " + std::string(str));
  float values[3];
  for (int i = 0; i < 3; ++i) {
    std::string piece(pieces[i]);
    // A decimal comma is accepted too: "1,5;2;3" reads as 1.5, 2 and 3.
    for (char& c : piece)
      if (c == ',') c = '.';
    const char* first = piece.data();
    const char* last = first + piece.size();
    const auto [end, ec] = std::from_chars(first, last, values[i]);
    // Comparing end with last rejects trailing characters, as in "2x".
    if (piece.empty() || ec != std::errc() || end != last)
      throw std::invalid_argument("not a number in a vector text: " + piece);
  }
  return {values[0], values[1], values[2]};
}

}  // namespace tolvex
