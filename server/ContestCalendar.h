#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ServerSettings.h"
#include "player/Player.h"
#include "player/Tournament.h"

namespace tolvex::server {

class PlayerStore;

// The one running contest on the server's clock: its number, start and length and the prizes it pays, kept in a
// file of the data directory, so that a restart goes on with the same contest rather than a new one.
class ContestCalendar {
 public:
  // Reads the running contest from `file`, or starts the first at `now` when there is none.
  ContestCalendar(const ServerSettings& settings, std::filesystem::path file, engine::DateTime now);

  const Tournament& Current() const { return _current; }
  engine::DateTime End() const { return _current.tournamentStart + _current.tournamentDuration; }
  bool HasEnded(engine::DateTime now) const { return now >= End(); }
  // The next contest, starting at `now`, written before it counts; throws std::runtime_error when it cannot be.
  void StartNext(engine::DateTime now);

 private:
  Tournament make(int32_t id, engine::DateTime start) const;
  void save() const;

  const ServerSettings& _settings;
  std::filesystem::path _file;
  Tournament _current;
};

// One player's result of a finished contest.
struct ContestResult {
  std::string id;
  // The place counted from 1, as the contest standings show it; none for a player who did not play the contest.
  std::optional<std::size_t> place;
  std::optional<TournamentPrize> androidPrize;
  std::optional<TournamentPrize> iosPrize;
  uint64_t contestCash = 0;
};

// Whether a player played the contest: staked contest cash or spent a contest spin of those it started with.
bool PlayedContest(const Player& player);
// Every player's result, in the order of the contest standings: the place of the standings, and the prize of that
// place for each player who played.
std::vector<ContestResult> RankContest(const PlayerStore& players, const Tournament& contest);
// Writes a finished contest's result into the record: its result message replaces the last one (a player holds one
// result, and a prize left unclaimed goes with it), and the contest cash and spins start again for the next
// contest. False, with the record untouched, when it already holds the result of the contest that ended at `end`.
bool ApplyContestResult(Player& player, const ContestResult& result, engine::DateTime end);

}  // namespace tolvex::server
