#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "player/TournamentPrize.h"

namespace YAML {
class Node;
}

namespace tolvex::server {

// How the development server runs its calendar, from the `settings` map of a scenario or a settings file:
//
//   clock: "2026-03-04 14:00:00"   # a fixed UTC moment the server starts at and moves from only when a test
//                                  # advances it; without it the server runs on the wall clock
//   contest:
//     minutes: 1440                # how long each contest runs
//     prizes:                      # place by place, from the first; kinds FC, TolvexCash, Vials, GiftCard
//       - {kind: FC, value: 10}
//   quotes:
//     seed: 1                      # the seed of the simulated quotes' random walk
//     stepSeconds: 60              # how often the quotes move while the exchange is open
//   holidays: ["2026-01-01"]       # days the exchange stays closed
//   players:
//     seed: 7                      # the seed of a new player's draws (the wheel's bonuses); without it the
//                                  # system's random source, so that no two servers deal the same players
struct ServerSettings {
  std::optional<engine::DateTime> clockStart;
  int contestMinutes = 24 * 60;
  std::vector<TournamentPrize> androidPrizes = DefaultAndroidPrizes();
  std::vector<TournamentPrize> iosPrizes = DefaultIosPrizes();
  uint32_t quoteSeed = 1;
  int quoteStepSeconds = 60;
  std::vector<engine::DateTime> holidays = DefaultHolidays();
  std::optional<uint32_t> playerSeed;

  static std::vector<TournamentPrize> DefaultAndroidPrizes();
  static std::vector<TournamentPrize> DefaultIosPrizes();
  // The exchange's full-day closures of 2025 to 2027.
  static std::vector<engine::DateTime> DefaultHolidays();

  // Throws std::runtime_error with the reason for a map that is not settings.
  static ServerSettings Read(const YAML::Node& node);
  static ServerSettings Load(const std::string& path);
  // "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS"; throws std::runtime_error for anything else.
  static engine::DateTime ParseDate(const std::string& text);
};

}  // namespace tolvex::server
