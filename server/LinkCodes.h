#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace tolvex::server {

// The device-transfer codes. A code names one player for a short time and moves that player to one new device:
// it is drawn from the system's secure random source, dies when its time is up, and works once.
class LinkCodes {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::size_t Length = 10;
  // 32 letters and digits without the look-alikes 0/O and 1/I: 5 random bits a character, 50 a code.
  static constexpr const char* Alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  // The old device shows its code for as long.
  static constexpr std::chrono::seconds Lifetime{90};

  // A fresh code for the player; the player's earlier code stops working.
  std::string Issue(const std::string& playerId, Clock::time_point now);
  // The player a live code names; the code is used up. None for a code that is unknown, used or expired.
  std::optional<std::string> Redeem(const std::string& code, Clock::time_point now);
  std::size_t Live() const { return _codes.size(); }

 private:
  struct Entry {
    std::string playerId;
    Clock::time_point expires;
  };
  void dropExpired(Clock::time_point now);

  std::map<std::string, Entry> _codes;
};

}  // namespace tolvex::server
