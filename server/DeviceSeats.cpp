/*
 * Holds one map from player to connection, in which Take replaces the holder and TakeIfFree gives
 * way to it.
 */
#include "DeviceSeats.h"

namespace tolvex::server {

// A connection plays one player: taking a seat gives up any other it held.
void DeviceSeats::leaveOthers(const std::string& player, std::uint32_t peer) {
  std::erase_if(_seats, [&](const auto& seat) { return seat.second == peer && seat.first != player; });
}

std::optional<std::uint32_t> DeviceSeats::Take(const std::string& player, std::uint32_t peer) {
  leaveOthers(player, peer);
  // try_emplace leaves an existing seat as it is, so the former holder can still be read: with
  // player A at peer 1, Take(A, 2) stores 2 and returns 1.
  const auto [seat, made] = _seats.try_emplace(player, peer);
  if (made || seat->second == peer) return std::nullopt;
  const std::uint32_t before = seat->second;
  seat->second = peer;
  return before;
}

bool DeviceSeats::TakeIfFree(const std::string& player, std::uint32_t peer) {
  if (Holds(player, peer)) return true;
  const auto seat = _seats.find(player);
  // Refused before leaveOthers runs, so a peer that is turned away keeps the seat it already has.
  if (seat != _seats.end()) return false;
  leaveOthers(player, peer);
  return _seats.try_emplace(player, peer).first->second == peer;
}

bool DeviceSeats::Holds(const std::string& player, std::uint32_t peer) const {
  const auto seat = _seats.find(player);
  return seat != _seats.end() && seat->second == peer;
}

void DeviceSeats::Leave(std::uint32_t peer) {
  std::erase_if(_seats, [&](const auto& seat) { return seat.second == peer; });
}

}  // namespace tolvex::server
