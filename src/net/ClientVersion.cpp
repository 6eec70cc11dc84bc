/*
 * Turns a version text into three numbers and orders two versions by them. Read() gives up on the
 * first piece that readPiece() cannot take whole, so a partly read version never gets out.
 */
#include "net/ClientVersion.h"

#include <charconv>
#include <tuple>

namespace tolvex {

namespace {

std::optional<int> readPiece(std::string_view piece) {
  int value = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<VersionNumbers> VersionNumbers::Read(std::string_view text) {
  text = text.substr(0, text.find('b'));
  int pieces[3] = {};
  for (int& piece : pieces) {
    const std::size_t dot = text.find('.');
    const auto value = readPiece(text.substr(0, dot));
    if (!value) return std::nullopt;
    piece = *value;
    text = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    if (dot == std::string_view::npos && &piece != &pieces[2]) return std::nullopt;
  }
  return VersionNumbers{pieces[0], pieces[1], pieces[2]};
}

bool VersionNumbers::IsBefore(const VersionNumbers& other) const {
  return std::tie(major, minor, patch) < std::tie(other.major, other.minor, other.patch);
}

}  // namespace tolvex
