/*
 * Keeps the live codes in memory, keyed by the code, so a restart ends them all. Issuing and
 * redeeming both drop expired entries first, by the caller's time, so whatever the lookup then
 * finds is still live.
 */
#include "LinkCodes.h"

#include <openssl/rand.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace tolvex::server {

namespace {

std::string randomCode() {
  static_assert(256 % 32 == 0, "every character must be equally likely");
  std::array<unsigned char, LinkCodes::Length> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
    throw std::runtime_error("no secure random bytes for a link code");
  const std::size_t letters = std::strlen(LinkCodes::Alphabet);
  std::string code;
  // 256 is a multiple of 32, so the remainder favours no character; byte 37 gives 37 % 32 = 5, the
  // letter F.
  for (unsigned char byte : bytes) code.push_back(LinkCodes::Alphabet[byte % letters]);
  return code;
}

}  // namespace

void LinkCodes::dropExpired(Clock::time_point now) {
  // A code issued at second 0 is already dead at second 90.
  for (auto it = _codes.begin(); it != _codes.end();) it = it->second.expires <= now ? _codes.erase(it) : std::next(it);
}

std::string LinkCodes::Issue(const std::string& playerId, Clock::time_point now) {
  dropExpired(now);
  for (auto it = _codes.begin(); it != _codes.end();)
    it = it->second.playerId == playerId ? _codes.erase(it) : std::next(it);
  std::string code;
  do {
    code = randomCode();
  } while (_codes.count(code) != 0);
  _codes.emplace(code, Entry{playerId, now + Lifetime});
  return code;
}

std::optional<std::string> LinkCodes::Redeem(const std::string& code, Clock::time_point now) {
  dropExpired(now);
  const auto it = _codes.find(code);
  if (it == _codes.end()) return std::nullopt;
  std::string playerId = std::move(it->second.playerId);
  _codes.erase(it);
  return playerId;
}

}  // namespace tolvex::server
