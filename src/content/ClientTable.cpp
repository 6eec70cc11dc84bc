/*
 * Holds the client rows and answers lookups by name and level. The value lookups all go through
 * FindRow, so they share its first-match rule and fall back to zero when no row fits. Reopen
 * delays sit in a separate array matched to the rows by position, which makes row order part of
 * the data.
 */
#include "content/ClientTable.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "core/ErrorReport.h"

namespace tolvex {

// Each row gives name, level, unlock value, cash, hourly commission and bonus cap. The rows are
// grouped by level, with the five names in the same order in each group; the delay fill below
// counts on that.
ClientTable::ClientTable()
    : client{
          Client("Bob", 0, 0, 5'000, 125, 500),
          Client("Margaret", 0, 3'000, 10'000, 250, 1'000),
          Client("Dave", 0, 5'000, 15'000, 375, 1'500),
          Client("Dr. Barry", 0, 12'000, 20'000, 500, 2'000),
          Client("Lyle", 0, 47'000, 25'000, 625, 2'500),
          Client("Bob", 1, 167'000, 10'000, 400, 2'000),
          Client("Margaret", 1, 302'000, 25'000, 1'000, 5'000),
          Client("Dave", 1, 485'000, 35'000, 1'400, 7'000),
          Client("Dr. Barry", 1, 780'000, 50'000, 2'000, 10'000),
          Client("Lyle", 1, 1'120'000, 75'000, 3'000, 15'000),
          Client("Bob", 2, 1'620'000, 25'000, 1'500, 6'250),
          // Margaret's top-level bonus is 5,000, not a quarter of her cash like the other top-level rows.
          Client("Margaret", 2, 2'180'000, 50'000, 3'000, 5'000),
          Client("Dave", 2, 2'865'000, 75'000, 4'500, 18'750),
          Client("Dr. Barry", 2, 3'790'000, 85'000, 5'100, 21'250),
          Client("Lyle", 2, 4'790'000, 125'000, 7'500, 31'250),
      } {
  // The same delay for a client at every level, in the row order Bob, Margaret, Dave, Dr. Barry, Lyle.
  const engine::TimeSpan perClient[] = {{0, 5, 0}, {0, 20, 0}, {0, 30, 0}, {0, 45, 0}, {1, 0, 0}};
  // Row 7 is Dave at level 1: 7 % 5 is 2, the third delay, the same as for his row 2.
  for (size_t row = 0; row < MaxRows; ++row) clientReopen[row] = perClient[row % 5];
}

std::optional<size_t> ClientTable::FindRow(std::string_view name, int32_t lvl) const {
  for (size_t row = 0; row < client.size(); ++row)
    if (client[row].name == name && client[row].lvl == lvl) return row;
  return std::nullopt;
}

std::optional<int32_t> ClientTable::ClientIndex(std::string_view name) const {
  for (size_t row = 0; row < client.size(); ++row)
    if (client[row].name == name) return static_cast<int32_t>(row);
  return std::nullopt;
}

// The pointer leads into the row vector, so it must not be kept across ReplaceClients.
const Client* ClientTable::NextLevel(std::string_view name, int32_t lvl) const {
  const auto row = FindRow(name, lvl + 1);
  return row ? &client[*row] : nullptr;
}

int64_t ClientTable::DefaultCash(std::string_view name, int32_t lvl) const {
  const auto row = FindRow(name, lvl);
  return row ? client[*row].clientCash : 0;
}

int32_t ClientTable::CashPerHourToCollect(std::string_view name, int32_t lvl) const {
  const auto row = FindRow(name, lvl);
  return row ? client[*row].cashPerHourToCollect : 0;
}

// The delay follows the row number, not the client: ReplaceClients leaves clientReopen as it is.
// The size check covers a public row vector grown past the array.
engine::TimeSpan ClientTable::DefaultReopenTime(std::string_view name, int32_t lvl) const {
  const auto row = FindRow(name, lvl);
  return row && *row < clientReopen.size() ? clientReopen[*row] : engine::TimeSpan::Zero();
}

// A list of 17 is cut to 15, and a list of 10 leaves a table of 10 rows. An empty list empties the
// table, after which the value lookups give zero.
void ClientTable::ReplaceClients(const std::vector<Client>& serverClients) {
  const size_t kept = std::min(serverClients.size(), MaxRows);
  if (serverClients.size() > MaxRows)
    ReportError("Client table: the server sent " + std::to_string(serverClients.size()) +
                       " clients; only the first " + std::to_string(MaxRows) + " were taken");
  std::vector<Client> rows;
  rows.reserve(kept);
  // CopyOf resets the commission waiting to be collected, so table rows start with none.
  for (size_t row = 0; row < kept; ++row) rows.push_back(Client::CopyOf(serverClients[row]));
  client = std::move(rows);
}

}  // namespace tolvex
