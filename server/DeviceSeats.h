#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tolvex::server {

// Which connection plays each player now: one device at a time. A login takes the player's seat, and the device
// that held it may no longer play; a device that only asks gets the seat when no other connection holds it. A
// connection holds one seat at most.
class DeviceSeats {
 public:
  // `peer` now plays `player`; the other connection that held the seat until now, if any.
  std::optional<std::uint32_t> Take(const std::string& player, std::uint32_t peer);
  // Whether `peer` may play `player`: it holds the seat, or no one does and it takes it.
  bool TakeIfFree(const std::string& player, std::uint32_t peer);
  bool Holds(const std::string& player, std::uint32_t peer) const;
  // The connection ended: every seat it held is free.
  void Leave(std::uint32_t peer);

 private:
  void leaveOthers(const std::string& player, std::uint32_t peer);

  std::map<std::string, std::uint32_t> _seats;
};

}  // namespace tolvex::server
