#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "content/Client.h"
#include "engine/TimeSpan.h"

namespace tolvex {

// The five clients at their levels, their reopen delays and the timings the client rules apply.
// The rows are start and offline values: each player data block from the server replaces them.
class ClientTable {
 public:
  // The reopen delays are indexed by row number, so the table never holds more rows than this.
  static constexpr size_t MaxRows = 15;

  ClientTable();

  // The first row with this name (ordinal, case-sensitive) and level.
  std::optional<size_t> FindRow(std::string_view name, int32_t lvl) const;
  // The position of the first row bearing the name: the client's index in messages and in the player's list.
  std::optional<int32_t> ClientIndex(std::string_view name) const;
  // The row of the client's next level, none when the client is at its top level.
  const Client* NextLevel(std::string_view name, int32_t lvl) const;

  // The row values by name and level; no matching row gives 0 cash, 0 rate and a zero delay.
  int64_t DefaultCash(std::string_view name, int32_t lvl) const;
  int32_t CashPerHourToCollect(std::string_view name, int32_t lvl) const;
  engine::TimeSpan DefaultReopenTime(std::string_view name, int32_t lvl) const;

  // Replaces the whole table with copies of the server's clients. Rows past MaxRows are refused with a logged
  // error, since no reopen delay exists for them.
  void ReplaceClients(const std::vector<Client>& serverClients);

  std::vector<Client> client;
  std::array<engine::TimeSpan, MaxRows> clientReopen;

  engine::TimeSpan messageBonusTime{1, 0, 0};
  engine::TimeSpan cashBonusTime{1, 0, 0};
  engine::TimeSpan clientBonusMessageTime{3, 0, 0};
  engine::TimeSpan clientResetGetBonusTime{1, 0, 0, 0};
  engine::TimeSpan deleteClaimMessages{7, 0, 0, 0};
  engine::TimeSpan redMessage{0, 5, 0};
  // At or below this share of its default cash an open client becomes unavailable.
  float PctLoose = 0.1f;
  int64_t ReAccamFCMilliseconds = 3'600'000;
  int32_t DailyBonusFc = 10;
};

}  // namespace tolvex
