#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "player/TournamentPrize.h"
#include "engine/DateTime.h"
#include "engine/TimeSpan.h"
#include "core/RecordFields.h"

namespace tolvex {

// The current contest. The server sends it with every player data block; offline the game plays a sample contest.
class Tournament {
 public:
  // An empty record for the text reader to fill.
  Tournament() = default;
  // The offline sample contest: ID 0, starting at `now` (the game clock's time) and lasting seven days, with four
  // prizes per platform, and its own text in DATA.
  static Tournament Sample(engine::DateTime now);

  engine::DateTime tournamentStart;
  // The contest ends at tournamentStart + tournamentDuration.
  engine::TimeSpan tournamentDuration;
  // Entry i is the prize for place i + 1.
  std::vector<TournamentPrize> androidPrizes;
  // The same for the other mobile platform; carried, never shown.
  std::vector<TournamentPrize> iosPrizes;
  // The server's key for the contest.
  int32_t ID = 0;
  // The record's own text; only the sample contest fills it.
  std::optional<std::string> DATA;

  static constexpr auto Fields() {
    return std::tuple{
        Field("tournamentStart", &Tournament::tournamentStart),
        Field("tournamentDuration", &Tournament::tournamentDuration),
        Field("androidPrizes", &Tournament::androidPrizes),
        Field("iosPrizes", &Tournament::iosPrizes),
        Field("ID", &Tournament::ID),
        Field("DATA", &Tournament::DATA),
    };
  }
};

}  // namespace tolvex
