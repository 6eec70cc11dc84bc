/*
 * Keeps the running contest in a small text file and turns a finished one into results. The
 * constructor resumes the contest from the file or starts number 1, and StartNext moves on to the
 * next number. RankContest gives each player a place and prizes from the standings, and
 * ApplyContestResult writes one such result into a record. The ranking reads the contest cash that
 * applying resets, so all players must be ranked before any result is applied.
 */
#include "ContestCalendar.h"

#include <fstream>
#include <stdexcept>

#include "PlayerStore.h"
#include "Standings.h"
#include "content/ContentTables.h"
#include "engine/Log.h"

namespace tolvex::server {

ContestCalendar::ContestCalendar(const ServerSettings& settings, std::filesystem::path file, engine::DateTime now)
    : _settings(settings), _file(std::move(file)) {
  // The file: the contest's number and its start in ticks. The length and the prizes are the settings'.
  std::ifstream in(_file);
  int32_t id = 0;
  int64_t start = 0;
  if (in && in >> id >> start && start > 0) {
    _current = make(id, engine::DateTime(start));
    return;
  }
  if (in) engine::Log::Warning("Server: the contest file does not read; a new contest starts");
  _current = make(1, now);
  // Written at once, so that a restart before the first contest ends finds the same start.
  save();
}

Tournament ContestCalendar::make(int32_t id, engine::DateTime start) const {
  Tournament contest;
  contest.ID = id;
  contest.tournamentStart = start;
  contest.tournamentDuration = engine::TimeSpan::FromMinutes(_settings.contestMinutes);
  contest.androidPrizes = _settings.androidPrizes;
  contest.iosPrizes = _settings.iosPrizes;
  return contest;
}

void ContestCalendar::StartNext(engine::DateTime now) {
  // Kept to be put back when the write fails, so that memory and file still name the same contest
  // and the call can be repeated.
  const Tournament ended = _current;
  _current = make(ended.ID + 1, now);
  try {
    save();
  } catch (...) {
    _current = ended;
    throw;
  }
}

void ContestCalendar::save() const {
  // The new text goes to a second file that then replaces the old one by a rename, so a failed
  // write leaves the last good file in place. The inner block closes the stream before the rename.
  const std::filesystem::path next = _file.string() + ".new";
  {
    std::ofstream out(next, std::ios::trunc);
    out << _current.ID << ' ' << _current.tournamentStart.Ticks() << '\n';
    if (!out.flush()) throw std::runtime_error("the contest could not be written to " + next.string());
  }
  std::error_code error;
  std::filesystem::rename(next, _file, error);
  if (error) throw std::runtime_error("the contest could not be written: " + error.message());
}

bool PlayedContest(const Player& player) {
  const PlayerDefaults& defaults = ContentTables::Shared().playerDefaults;
  // Spins are checked too, since a player may have spun and ended with exactly the starting cash.
  return player.contestCash != defaults.defaultContestCash || player.contestSpins < defaults.defaultContestSpins;
}

std::vector<ContestResult> RankContest(const PlayerStore& players, const Tournament& contest) {
  std::vector<ContestResult> results;
  for (const std::string& id : StandingsOrder(NetMsg::MsgType::C_GetStandings_S, players)) {
    const Player& record = players.All().at(id).record;
    ContestResult result{id, std::nullopt, std::nullopt, std::nullopt, record.contestCash};
    if (PlayedContest(record)) {
      // Players who did not play still take up a position: if the second in the standings did not
      // play, the third keeps place 3 and gets the prize at index 2.
      const std::size_t place = results.size() + 1;
      result.place = place;
      if (place <= contest.androidPrizes.size()) result.androidPrize = contest.androidPrizes[place - 1];
      if (place <= contest.iosPrizes.size()) result.iosPrize = contest.iosPrizes[place - 1];
    }
    results.push_back(std::move(result));
  }
  return results;
}

bool ApplyContestResult(Player& player, const ContestResult& result, engine::DateTime end) {
  auto& results = player.globalMassagesPack.packOfTournamentMessages;
  // The end time identifies the contest, so applying the same result twice does not reset the cash
  // and spins again.
  if (!results.empty() && results.front() && results.front()->DateEnded == end) return false;
  auto message = std::make_shared<TournamentMessage>(result.iosPrize, result.androidPrize, result.contestCash, end);
  if (result.place) message->Rank = std::to_string(*result.place);
  results.assign(1, std::move(message));
  const PlayerDefaults& defaults = ContentTables::Shared().playerDefaults;
  player.contestCash = defaults.defaultContestCash;
  player.contestSpins = defaults.defaultContestSpins;
  return true;
}

}  // namespace tolvex::server
